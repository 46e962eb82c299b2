#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zentavo {

// One 16-bit value per day for a run of years: month 1-12, day 1-31 and the year's offset
// from the calendar's BaseYear (0 .. Years() - 1). The calendar keeps its day marks and
// note numbers in two of these, owned by its caller.
class DayTable {
   public:
    explicit DayTable(int years = 1);

    int Years() const {
        return years_;
    }
    bool Contains(int month, int day, int yearOffset) const;
    // 0 for a day outside the table.
    int16_t Get(int month, int day, int yearOffset) const;
    // Ignored for a day outside the table.
    void Set(int month, int day, int yearOffset, int16_t value);

   private:
    size_t Index(int month, int day, int yearOffset) const;

    int years_;
    std::vector<int16_t> values_;
};

}  // namespace zentavo
