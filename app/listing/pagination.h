#pragma once
// The printed form of a listing: pages of 60 listing lines under a page header that
// repeats the listing's header with a page number, for the chosen pages and copies.
// The listing's own four header lines are not printed; the page headers stand for them.
#include <string>
#include <vector>

namespace tolmar::listing {

constexpr std::size_t kBodyLinesPerPage = 60;
constexpr std::size_t kPageHeaderLines = 4;

struct PageRange {
    int from = 0; // both 0: every page
    int to = 0;
    bool Contains(int page) const { return (from == 0 && to == 0) || (from <= page && page <= to); }
};

// The print dialog's choice: 1 to 1, what an untouched dialog offers, means every page.
PageRange PageRangeOf(int firstPage, int lastPage);

struct ListingPage {
    int copy = 1;   // from 1
    int number = 1; // the page's number in the listing, from 1
    std::vector<std::string> body; // as printed, behind the left margin
};

// The pages to print, in order: each copy in turn, each the listing's pages in the
// range. A page is laid out only when a listing line falls on it, so a body of 120
// lines has two pages. A range beyond the listing gives no pages at all.
std::vector<ListingPage> PaginateListing(const std::vector<std::string>& listing, PageRange range, int copies);

// The printed header of a page: date and time, page number at column 65, file name,
// the compiled line, an empty line.
std::vector<std::string> PageHeader(int page, const std::string& dateTime, const std::vector<std::string>& listing);

} // namespace tolmar::listing
