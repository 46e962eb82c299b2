#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "finance/finance_answer.h"

namespace zentavo::testing {

// One row of a case table: the cells by column name.
struct CaseRow {
    std::map<std::string, std::string> Cells;
    int Line = 0;

    const std::string& operator[](const std::string& column) const {
        static const std::string Missing;
        const auto it = Cells.find(column);
        EXPECT_NE(it, Cells.end()) << "no column " << column;
        return it == Cells.end() ? Missing : it->second;
    }
    double Number(const std::string& column) const {
        return std::strtod((*this)[column].c_str(), nullptr);
    }
    bool None(const std::string& column) const {
        return (*this)[column] == "none";
    }
};

// Splits one CSV line; fields may be quoted ("a, b").
inline std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// The rows of tests/finance/NAME, written by make_tables.py; lines starting with # are notes.
inline std::vector<CaseRow> ReadCaseTable(const std::string& name) {
    const char* root = std::getenv("ZENTAVO_SOURCE_DIR");
    const std::string path = std::string(root ? root : ".") + "/tests/finance/" + name;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::vector<CaseRow> rows;
    std::vector<std::string> header;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = SplitCsv(line);
        if (header.empty()) {
            header = fields;
            continue;
        }
        EXPECT_EQ(fields.size(), header.size()) << path << ":" << lineNumber;
        CaseRow row;
        row.Line = lineNumber;
        for (size_t i = 0; i < fields.size() && i < header.size(); ++i) {
            row.Cells[header[i]] = fields[i];
        }
        rows.push_back(row);
    }
    EXPECT_FALSE(rows.empty()) << path << " holds no cases";
    return rows;
}

// Agreement to about ten significant digits, or 1e-9 absolute near zero.
inline ::testing::AssertionResult Agrees(double expected, double actual) {
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(expected));
    if (std::fabs(expected - actual) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual
                                         << " (off by " << std::fabs(expected - actual) << ")";
}

// A routine's answer against a table cell: "none" means it must refuse.
template <typename Answer>
void ExpectAnswer(const CaseRow& row, const std::string& column, const Answer& got) {
    SCOPED_TRACE(column + " on line " + std::to_string(row.Line));
    if (row.None(column)) {
        EXPECT_FALSE(got.Ok()) << "answered " << got.Value;
        return;
    }
    ASSERT_TRUE(got.Ok()) << "refused";
    EXPECT_TRUE(Agrees(row.Number(column), got.Value));
}

// A call that must be refused, and the reason it must give.
struct RefusalCase {
    const char* Name;
    FinanceAnswer Got;
    NoAnswer Reason;
};

// Each case refused for its reason, a reason with words for the screen.
inline void ExpectRefusals(std::span<const RefusalCase> cases) {
    for (const RefusalCase& c : cases) {
        EXPECT_EQ(c.Got.Reason, c.Reason) << c.Name;
        EXPECT_FALSE(NoAnswerText(c.Reason).empty()) << c.Name;
    }
}

}  // namespace zentavo::testing
