// The typed-character queue: looking, taking, clearing, order and bounds.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/input/input_feed.h"
#include "platform/platform.h"

namespace {

class CharQueue : public ::testing::Test {
protected:
    // The tests share one queue, and the first expects it empty at the start, so the backend is
    // reset before each.
    void SetUp() override { headless::Reset(); }
};

TEST_F(CharQueue, LookLeavesTheCharacterAndTakeRemovesIt) {
    // Argument 0 looks and 1 takes; both give 0 on an empty queue, which is what ends the draining
    // loops below.
    EXPECT_EQ(GetCharInput(0), 0);
    EXPECT_EQ(GetCharInput(1), 0);
    kel::input::QueueChar(0x1D);
    kel::input::QueueChar(13);
    EXPECT_EQ(GetCharInput(0), 0x1D);
    EXPECT_EQ(GetCharInput(0), 0x1D);
    EXPECT_EQ(GetCharInput(1), 0x1D);
    EXPECT_EQ(GetCharInput(0), 13);
    EXPECT_EQ(GetCharInput(1), 13);
    EXPECT_EQ(GetCharInput(1), 0);
}

TEST_F(CharQueue, ScriptedCharactersKeepTheirOrderAcrossFrames) {
    headless::TypeChar(0, '9');
    headless::TypeChar(0, '0');
    headless::TypeChar(1, 0x1E);
    headless::TypeChar(1, 0x1F);
    char keys[256];
    // Nothing is taken between the two calls, so the characters scripted for frames 0 and 1 must
    // pile up in the queue in order.
    GetKeyStateTable(keys);
    GetKeyStateTable(keys);
    std::vector<int> taken;
    while (int c = GetCharInput(1)) taken.push_back(c);
    EXPECT_EQ(taken, (std::vector<int>{'9', '0', 0x1E, 0x1F}));
}

TEST_F(CharQueue, ClearEmptiesTheQueue) {
    for (int c : {13, 0x1C, int{'z'}}) kel::input::QueueChar(c);
    EXPECT_EQ(ClearCharInput(), 0);
    EXPECT_EQ(GetCharInput(0), 0);
    // Queuing again shows that the queue still works after a clear.
    kel::input::QueueChar(13);
    EXPECT_EQ(GetCharInput(1), 13);
}

TEST_F(CharQueue, AFullQueueKeepsTheOldestAndDropsTheRest) {
    const int total = kel::input::kCharQueueCapacity + 40;
    // Values run from 1 to 200 and repeat, never 0, which would end the loop below early.
    for (int i = 0; i < total; ++i) kel::input::QueueChar(1 + i % 200);
    int count = 0;
    bool inOrder = true;
    while (int c = GetCharInput(1)) {
        // Had the 40 oldest been dropped instead, the first character taken would be 41, not 1.
        inOrder = inOrder && c == 1 + count % 200;
        ++count;
    }
    EXPECT_EQ(count, kel::input::kCharQueueCapacity);
    EXPECT_TRUE(inOrder);
}

}  // namespace
