/*
 * Checks typed date entry: ReadTypedDate takes month/day/year with slashes or dashes, or
 * year-month-day with dashes, with blanks around it allowed, only for days that exist and only
 * with four-digit years, and reads back exactly what FormatTypedDate writes.
 */
#include "format/date_entry.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

// Which days exist follows the Gregorian leap rule (2000 leap, 1900 and 2100 not).
TEST(ReadTypedDate, TakesBothFormsOfDaysThatExist) {
    struct Case {
        const char* Text;
        std::optional<DateParts> Date;
    };
    // One text must use one separator throughout ("12-25/1993" fails), a slashed text cannot start
    // with the year, and a three-digit day, a two-digit year or trailing text is refused.
    const Case cases[] = {
        {"02/29/2024", DateParts{2, 29, 2024}},
        {" 2024-02-29 ", DateParts{2, 29, 2024}},
        {"1/5/1994", DateParts{1, 5, 1994}},
        {"2000-2-29", DateParts{2, 29, 2000}},
        {"12/31/9999", DateParts{12, 31, 9999}},
        {"02/29/2023", std::nullopt},
        {"2100-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"04/31/2024", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"00/10/2024", std::nullopt},
        {"01/00/2024", std::nullopt},
        {"12-25-1993", DateParts{12, 25, 1993}},
        {"12-25/1993", std::nullopt},
        {"2024/01/05", std::nullopt},
        {"1/5/94", std::nullopt},
        {"01/05/2024x", std::nullopt},
        {"01/005/2024", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTypedDate(c.Text), c.Date) << c.Text;
}

TEST(ReadTypedDate, ReadsBackWhatFormatTypedDateWrites) {
    const DateParts date{3, 5, 2021};
    // FormatTypedDate pads month and day to two digits, so 3/5/2021 becomes "03/05/2021".
    EXPECT_EQ(FormatTypedDate(date), "03/05/2021");
    EXPECT_EQ(ReadTypedDate(FormatTypedDate(date)), date);
}

}  // namespace
}  // namespace zentavo
