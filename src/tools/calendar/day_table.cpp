/*
 * A flat per-day store for a run of years, addressed by month, day and year offset. Every month
 * gets 31 slots, so only the ranges are checked, not the month lengths. A read outside the table
 * gives 0, and a write outside it is ignored.
 */
#include "tools/calendar/day_table.h"

#include <algorithm>

namespace zentavo {

DayTable::DayTable(int years)
    : years_(std::max(years, 1)), values_(static_cast<size_t>(12 * 31 * years_), 0) {}

bool DayTable::Contains(int month, int day, int yearOffset) const {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && yearOffset >= 0 &&
           yearOffset < years_;
}

int16_t DayTable::Get(int month, int day, int yearOffset) const {
    return Contains(month, day, yearOffset) ? values_[Index(month, day, yearOffset)] : 0;
}

void DayTable::Set(int month, int day, int yearOffset, int16_t value) {
    if (Contains(month, day, yearOffset)) {
        values_[Index(month, day, yearOffset)] = value;
    }
}

// January 1 of offset 0 is slot 0, and February 1 is slot 31.
size_t DayTable::Index(int month, int day, int yearOffset) const {
    return static_cast<size_t>((yearOffset * 12 + month - 1) * 31 + day - 1);
}

}  // namespace zentavo
