/*
 * Runs virtualKeyFromKeysym over one table of keysyms, where 0 stands for a keysym without a
 * virtual key.
 */
#include "platform/key_events.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(KeyEvents, KeysymsMapToVirtualKeys)
{
    struct Case {
        std::uint32_t keysym;
        int virtualKey;
    };
    // Both characters of a key share a code: '=' and '+' give 0xBB, and letters give the
    // upper-case code.
    const Case cases[] = {
        {'0', 0x30}, {'9', 0x39}, {'a', 0x41}, {'C', 0x43}, {'f', 0x46}, {'z', 0x5A},
        {'=', 0xBB}, {'+', 0xBB}, {'-', 0xBD}, {'_', 0xBD},
        {0xffb0, 0x60}, {0xffab, 0x6B}, {0xffad, 0x6D},   // keypad 0, +, -
        {0xffe3, 0xA2}, {0xffe4, 0xA3}, {0xffe1, 0xA0},   // Ctrl, Shift
        {0xff9e, 0}, {0xffbe, 0}, {'/', 0}, {0x10000e9, 0}, // KP_Insert, F1, '/', a Unicode keysym
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualKeyFromKeysym(c.keysym), c.virtualKey) << std::hex << c.keysym;
}
