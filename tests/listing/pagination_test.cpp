// The printed pages of a listing: 60 listing lines a page, the page range, the copies,
// and the page header.
#include "app/listing/pagination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolmar::listing {
namespace {

// The four blanks put before every printed line.
const std::string kMargin(4, ' ');

// A listing of its four header lines and `bodyLines` lines "B1", "B2"...
std::vector<std::string> Listing(int bodyLines)
{
    // The four header lines, which PaginateListing leaves out of the page bodies.
    std::vector<std::string> lines = {"Date/Time: d", "File Name: /a/APP.tlq", "Compiled : Yes ...", ""};
    for (int i = 1; i <= bodyLines; ++i)
        lines.push_back("B" + std::to_string(i));
    return lines;
}

struct Shape {
    int copy, number, first, last; // the page's body, as listing line numbers
};

std::vector<Shape> ShapeOf(const std::vector<ListingPage>& pages)
{
    std::vector<Shape> shape;
    for (const ListingPage& p : pages) {
        Shape s{p.copy, p.number, 0, 0};
        if (!p.body.empty()) {
            // A body line "    B12" gives "12" after the margin and the "B". A page with an empty
            // body keeps 0 and 0.
            s.first = std::stoi(p.body.front().substr(kMargin.size() + 1));
            s.last = std::stoi(p.body.back().substr(kMargin.size() + 1));
        }
        shape.push_back(s);
    }
    return shape;
}

// Together with PrintTo, this lets EXPECT_EQ compare vectors of Shape and print those that differ.
bool operator==(const Shape& a, const Shape& b)
{
    return a.copy == b.copy && a.number == b.number && a.first == b.first && a.last == b.last;
}

void PrintTo(const Shape& s, std::ostream* os)
{
    *os << "{copy " << s.copy << ", page " << s.number << ", lines " << s.first << ".." << s.last << "}";
}

struct PageCase {
    const char* name;
    int bodyLines;
    PageRange range;
    int copies;
    std::vector<Shape> expected;
};

const PageCase kCases[] = {
    {"SixtyLinesOnePage", 60, {}, 1, {{1, 1, 1, 60}}},
    {"SixtyOneLinesTwoPages", 61, {}, 1, {{1, 1, 1, 60}, {1, 2, 61, 61}}},
    {"HundredTwentyLinesTwoFullPages", 120, {}, 1, {{1, 1, 1, 60}, {1, 2, 61, 120}}},
    {"OneLine", 1, {}, 1, {{1, 1, 1, 1}}},
    {"PagesThreeToFive", 400, {3, 5}, 1, {{1, 3, 121, 180}, {1, 4, 181, 240}, {1, 5, 241, 300}}},
    {"RangeToTheLastPartPage", 130, {2, 9}, 1, {{1, 2, 61, 120}, {1, 3, 121, 130}}},
    {"RangeBeyondTheListing", 130, {4, 6}, 1, {}},
    {"TwoCopies", 61, {}, 2, {{1, 1, 1, 60}, {1, 2, 61, 61}, {2, 1, 1, 60}, {2, 2, 61, 61}}},
    {"TwoCopiesOfAPageRange", 200, {2, 2}, 2, {{1, 2, 61, 120}, {2, 2, 61, 120}}},
};

class Pagination : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pagination, LaysOutTheChosenPagesOfEveryCopy)
{
    const PageCase& c = GetParam();
    EXPECT_EQ(ShapeOf(PaginateListing(Listing(c.bodyLines), c.range, c.copies)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pagination, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageRange, OneToOneFromTheDialogMeansEveryPage)
{
    // A range of 1 to 1 means every page: 61 lines give two pages, not only page 1. A range of 0
    // to 0 contains any page.
    const auto pages = PaginateListing(Listing(61), PageRangeOf(1, 1), 1);
    ASSERT_EQ(pages.size(), 2u);
    const PageRange oneToTwo = PageRangeOf(1, 2);
    EXPECT_TRUE(oneToTwo.Contains(2));
    EXPECT_FALSE(oneToTwo.Contains(3));
    EXPECT_TRUE(PageRangeOf(0, 0).Contains(500));
}

TEST(PageBody, PrintsEveryListingLineBehindTheMarginAndNotTheListingHeader)
{
    std::vector<std::string> listing = Listing(2);
    // listing[5] is "B2". An empty line is still printed, as the margin alone.
    listing[5] = "";
    const auto pages = PaginateListing(listing, {}, 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].body, (std::vector<std::string>{"    B1", "    "}));
}

TEST(PageHeader, RepeatsTheListingHeaderWithThePageNumber)
{
    const std::vector<std::string> listing = Listing(0);
    const std::string dated = "    Date/Time: 14.12.2026 15:00";
    // The first header line is padded to column 64, then "Page No." follows with the number padded
    // to at least three digits by zeros; 1000 prints all four digits.
    EXPECT_EQ(PageHeader(7, "14.12.2026 15:00", listing),
              (std::vector<std::string>{dated + std::string(64 - dated.size(), ' ') + "Page No. 007",
                                        "    File Name: /a/APP.tlq", "    Compiled : Yes ...", ""}));
    EXPECT_EQ(PageHeader(1000, "d", listing)[0].substr(64), "Page No. 1000");

    // A date form too long for its column is printed whole, the page number after it.
    const std::string longDate(70, 'D');
    // 4 + 11 + 70 = 85 characters already pass column 64, so no padding is added and the page
    // number follows the date directly.
    EXPECT_EQ(PageHeader(2, longDate, listing)[0], "    Date/Time: " + longDate + "Page No. 002");
}

} // namespace
} // namespace tolmar::listing
