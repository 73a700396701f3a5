/*
 * Looks up embedded resources by type plus name or number, covering hits and both kinds of miss:
 * TryFindResource gives a false value, while FindResource throws EResNotFound.
 */
#include <gtest/gtest.h>

#include <string>

#include "system/Exception.h"
#include "system/Resources.h"

using pf::FindResource;
using pf::ResType;

TEST(Resources, FoundByTypeAndNameOrId) {
    auto bytes = FindResource(ResType::RcData, "testdata");  // names ignore case
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "embedded bytes\n");
    EXPECT_EQ(FindResource(ResType::Manifest, 7).size(), 15u);
}

TEST(Resources, MissingOnesRaiseNamingTypeAndName) {
    EXPECT_FALSE(pf::TryFindResource(ResType::RcData, 7));    // type and ID must both match
    EXPECT_FALSE(pf::TryFindResource(ResType::Manifest, "TESTDATA"));
    try {
        FindResource(ResType::RcData, "TFORM1");
        // Reached only if nothing was thrown; it fails the test.
        FAIL();
    } catch (const EResNotFound& e) {
        EXPECT_STREQ(e.what(), "resource not found: RCDATA TFORM1");
    }
}
