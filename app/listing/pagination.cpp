#include "pagination.h"

#include "listingtext.h"

#include <algorithm>
#include <cstdio>

namespace tolmar::listing {
namespace {

const std::string kMargin(4, ' ');
constexpr std::size_t kPageNumberColumn = 64;

} // namespace

PageRange PageRangeOf(int firstPage, int lastPage)
{
    if (firstPage == 1 && lastPage == 1)
        return {};
    return {firstPage, lastPage};
}

std::vector<ListingPage> PaginateListing(const std::vector<std::string>& listing, PageRange range, int copies)
{
    // Taking the smaller of the two keeps a listing shorter than its header from making the body
    // count below wrap around.
    const std::size_t first = std::min(listing.size(), kListingHeaderLines);
    const std::size_t bodyLines = listing.size() - first;
    // Rounds up, with at least one page: 121 body lines give (121 + 59) / 60 = 3 pages, and an
    // empty body still gives page 1 with no lines.
    const std::size_t pageCount = std::max<std::size_t>(1, (bodyLines + kBodyLinesPerPage - 1) / kBodyLinesPerPage);

    std::vector<ListingPage> layout;
    for (std::size_t p = 0; p < pageCount; ++p) {
        const int number = static_cast<int>(p + 1);
        if (!range.Contains(number))
            continue;
        ListingPage page;
        page.number = number;
        const std::size_t begin = first + p * kBodyLinesPerPage;
        const std::size_t end = std::min(listing.size(), begin + kBodyLinesPerPage);
        page.body.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            page.body.push_back(kMargin + listing[i]);
        layout.push_back(std::move(page));
    }

    std::vector<ListingPage> pages;
    // A copy count of zero or less gives no pages, and the max keeps a negative count from
    // becoming a huge reserve.
    pages.reserve(layout.size() * static_cast<std::size_t>(std::max(copies, 0)));
    for (int copy = 1; copy <= copies; ++copy) {
        for (const ListingPage& page : layout) {
            pages.push_back(page);
            pages.back().copy = copy;
        }
    }
    return pages;
}

std::vector<std::string> PageHeader(int page, const std::string& dateTime, const std::vector<std::string>& listing)
{
    std::string first = kMargin + "Date/Time: " + dateTime;
    // An unusually long date form is printed whole rather than cut.
    if (first.size() < kPageNumberColumn)
        first.resize(kPageNumberColumn, ' ');
    char number[16];
    // Pads to three digits, so page 7 prints as "007"; page 1234 prints all four digits.
    std::snprintf(number, sizeof number, "%03d", page);
    const auto headerLine = [&](std::size_t k) { return k < listing.size() ? kMargin + listing[k] : kMargin; };
    return {first + "Page No. " + number, headerLine(1), headerLine(2), std::string()};
}

} // namespace tolmar::listing
