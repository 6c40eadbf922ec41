/*
 * Checks the duration texts against tables of seconds and expected strings, first the form with up
 * to two units and then the single-unit one. The last test replaces the unit names, which are
 * shared state that lasts until the engine is reset.
 */
#include <string>

#include "game/core/TimeHelpers.h"
#include "support/EngineTest.h"

using namespace game;
using Form = TimeHelpers::TimeToTextSingleFormat;

// Runs on the engine fixture because the replaceable names live and die with the engine.
class TimeHelpersTest : public spytest::EngineTest {};

TEST_F(TimeHelpersTest, TimeToTextPicksTheTwoLargestUnits) {
    struct Case {
        float seconds;
        bool useSeconds;
        const char* text;
    };
    // Smaller units are cut off, not rounded in: 3725 s is 1 h 2 min 5 s and reads "1h 2m". A zero
    // second unit is written after hours and minutes ("1h 0m") but left out after days ("1d").
    // Below zero, only the form with seconds shows a negative number.
    const Case cases[] = {
        {0, true, "0s"},          {0, false, "0m"},       {59, true, "59s"},       {61, false, "1m"},
        {61, true, "1m 1s"},      {3725, true, "1h 2m"},  {3725, false, "1h 2m"},  {3600, true, "1h 0m"},
        {86400, true, "1d"},      {90000, true, "1d 1h"}, {90061, false, "1d 1h"}, {59.9996f, true, "1m 0s"},
        {59.4994f, true, "59s"},  {-5, true, "-5s"},      {-5, false, "0m"},       {864000000.0f, true, "10000d"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeHelpers::TimeToText(c.seconds, c.useSeconds), c.text) << c.seconds;
}

TEST_F(TimeHelpersTest, TimeToTextSingleTable) {
    struct Case {
        float seconds;
        Form form;
        const char* text;
    };
    // The value is rounded to one decimal: 7000 / 3600 = 1.94 gives 1.9. Values up to 1 take the
    // singular, so 0.5 reads "minute", except in the two-line form, which writes the plural.
    const Case cases[] = {
        {172800, Form::Middle, "2 days"},
        {86400, Form::Middle, "1 day"},
        {86400, Form::Short, "1d"},
        {5400, Form::Middle, "1.5 hours"},
        {5400, Form::Long, "1.5 hours"},
        {5400, Form::Short, "1.5h"},
        {30, Form::Long, "0.5 minute"},
        {30, Form::TowLines, "0.5\n<size=50%>minutes</size>"},
        {90, Form::Short, "1.5m"},
        {0, Form::Middle, "0 minute"},
        {60, Form::Middle, "1 minute"},
        {3540, Form::Middle, "59 minutes"},
        {7000, Form::Middle, "1.9 hours"},
        {7170, Form::Middle, "2 hours"},           // 1.99 h shows as 2 with one decimal
        {1234567890.0f, Form::Middle, "14,289 days"},
        {172800, static_cast<Form>(7), "2d"},      // unknown forms read as Short
    };
    for (const auto& c : cases) EXPECT_EQ(TimeHelpers::TimeToTextSingle(c.seconds, c.form), c.text) << c.seconds;
}

TEST_F(TimeHelpersTest, ReplacedNamesAreUsed) {
    // This is a reference to the names in use, so each change affects the calls after it.
    auto& names = TimeHelpers::Texts();
    names.HourName = "\xd1\x87\xd0\xb0\xd1\x81";  // a name in another script: its first letter is two bytes
    // A postfix of blanks counts as none: the plural 1.5 ends right after the name.
    names.MultiplePostfix = "  ";
    EXPECT_EQ(TimeHelpers::TimeToTextSingle(5400, Form::Middle), "1.5 \xd1\x87\xd0\xb0\xd1\x81");
    EXPECT_EQ(TimeHelpers::TimeToTextSingle(5400, Form::Short), "1.5\xd1\x87");
    // With an empty name the short form has no letter to take and shows the bare number.
    names.MinuteName = "";
    EXPECT_EQ(TimeHelpers::TimeToTextSingle(30, Form::Short), "0.5");
    // A fresh engine has the English names again.
    eng::Engine::reset();
    EXPECT_EQ(TimeHelpers::TimeToTextSingle(5400, Form::Middle), "1.5 hours");
}
