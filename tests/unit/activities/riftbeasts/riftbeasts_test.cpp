// Where each element's beast is tapped: the rift map and the portal's beast list lay the five
// beasts out differently.
#include "activities/riftbeasts/riftbeasts.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {
struct ElementCase {
    const char *name;
    int element;
    GamePoint map, list;
};
class BeastPoints : public ::testing::TestWithParam<ElementCase> {};
} // namespace

TEST_P(BeastPoints, MapAndListPoints)
{
    const ElementCase c = GetParam();
    const GamePoint m = beasts::riftMapPoint(c.element);
    const GamePoint l = beasts::beastListPoint(c.element);
    EXPECT_EQ(m.x, c.map.x);
    EXPECT_EQ(m.y, c.map.y);
    EXPECT_EQ(l.x, c.list.x);
    EXPECT_EQ(l.y, c.list.y);
}

INSTANTIATE_TEST_SUITE_P(Elements, BeastPoints,
                         ::testing::Values(ElementCase{"Fire", 0, {627, 113}, {649, 139}},
                                           ElementCase{"Ice", 1, {1022, 128}, {739, 137}},
                                           ElementCase{"Wind", 2, {858, 492}, {839, 141}},
                                           ElementCase{"Light", 3, {407, 492}, {934, 142}},
                                           ElementCase{"Dark", 4, {278, 206}, {1039, 142}},
                                           // An unset list (-1) plays the first beast rather than tapping nowhere.
                                           ElementCase{"Unset", -1, {627, 113}, {649, 139}}),
                         [](const ::testing::TestParamInfo<ElementCase> &i) { return std::string(i.param.name); });
