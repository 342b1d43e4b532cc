#include "base/prompt.h"
#include "scriptedprompt.h"

#include <gtest/gtest.h>

using namespace vorlix;

TEST(Prompt, SilentPromptTakesDefaults)
{
    Prompt& p = Prompt::current();
    EXPECT_EQ(p.ask(Prompt::Icon::Question, "?", Prompt::Yes | Prompt::No, Prompt::No), Prompt::No);
    EXPECT_EQ(p.ask(Prompt::Icon::Question, "?", Prompt::Yes | Prompt::No | Prompt::Cancel, Prompt::NoButton),
              Prompt::Cancel);
    EXPECT_TRUE(p.openFileName("f", {}, {}).isEmpty());
}

TEST(Prompt, ScriptedPromptAnswersInOrderAndRestores)
{
    Prompt* before = &Prompt::current();
    {
        test::ScriptedPrompt script;
        script.expectAsk("Usunąć", Prompt::Yes).expectNotice("Gotowe").expectInput("/tmp/x.mdb");
        EXPECT_EQ(&Prompt::current(), &script);
        EXPECT_TRUE(Prompt::current().confirm("Usunąć protokół?"));
        Prompt::current().information("Gotowe.");
        EXPECT_EQ(Prompt::current().openFileName("Otwórz", {}, {}), "/tmp/x.mdb");
        EXPECT_TRUE(script.allConsumed());
    }
    EXPECT_EQ(&Prompt::current(), before);
}
