#include "format/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentavo {
namespace {

TEST(Csv, QuotesOnlyWhatNeedsIt) {
    struct Case {
        std::vector<std::string> fields;
        std::string row;
    };
    const Case cases[] = {
        {{"1", "Jan-2027", "1264.14"}, "1,Jan-2027,1264.14\n"},
        {{"Annual Deprec.", "a,b"}, "Annual Deprec.,\"a,b\"\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\n"},
        {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\n"},
        // Empty fields keep their place.
        {{"", "x", ""}, ",x,\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvRow(c.fields), c.row);
    }
    EXPECT_EQ(CsvText({{"a", "b"}, {"1", "2"}}), "a,b\n1,2\n");
    EXPECT_EQ(CsvText({}), "");
}

TEST(Csv, AmountsLoseDollarsCommasAndBlanks) {
    struct Case {
        const char* screen;
        const char* csv;
    };
    const Case cases[] = {
        {"  $1,234.50", "1234.50"},
        {"$ -5.50", "-5.50"},
        {"     $0.00", "0.00"},
        {"$12,345,678.90", "12345678.90"},
        // Labels and blanked columns are not amounts.
        {"Jan-94", "Jan-94"},
        {" 1994 ", "1994"},
        {"            ", ""},
        // The overflow form keeps its marker: it is what the screen shows.
        {"%23,456.78", "%23,456.78"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvNumber(c.screen), c.csv) << c.screen;
    }
}

}  // namespace
}  // namespace zentavo
