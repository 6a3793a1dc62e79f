#pragma once
// Helpers of the listing tests: a listing of an application with a fixed date, and the
// application model's own records as the Edit commands would leave them.
#include "app/listing/listingtext.h"

#include <memory>
#include <string>
#include <vector>

namespace tolmar::test {

inline const std::string kTestDate = "14.12.2026 15:00";
inline const std::string kTestFile = "/apps/EVERY.tlq";

inline std::unique_ptr<Application> NewApplication()
{
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    return app;
}

inline std::vector<std::string> ListingOf(Application& app)
{
    return listing::MakeListing(app, kTestFile, kTestDate);
}

// The lines after the code section's heading: line heads and parameter lines.
inline std::vector<std::string> CodeLinesOf(Application& app)
{
    const std::vector<std::string> all = ListingOf(app);
    std::size_t k = 0;
    while (k < all.size() && all[k] != "Voice/Response Application Code:")
        ++k;
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), k + 2)), all.end()};
}

} // namespace tolmar::test
