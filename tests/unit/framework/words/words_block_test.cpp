// The game's own word list, as the build writes it from the word-list package.

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/assets.h"
#include "framework/words/text_filter.h"

namespace zindora {
namespace {

// The filter finds a blocked word inside a longer one, so a short entry in the list reaches far:
// "ass" would also block "class" and "Cassandra". The second group guards against such entries.
TEST(WordsBlock, MasksSlursButNotEverydayWords) {
    const Assets assets(app::BuiltInAssetFolders());
    const auto text = assets.Read("WordsBlock.txt");
    ASSERT_TRUE(text.has_value());
    TextFilter filter;
    filter.LoadKeyWords(ReadWordList(*text));
    for (const char* blocked : {"asshole", "motherfucker", "Mierda", "傻逼"}) {
        // CheckWord answers true when it has found something blocked, not when the text is clean.
        EXPECT_TRUE(filter.CheckWord(blocked)) << blocked;
    }
    for (const char* everyday :
         {"class",      "Cassandra", "basement", "therapist", "specialist", "button", "document",
          "scatter",    "spoon",     "Dickens",  "among",     "raccoon",    "title",  "grape",
          "Montenegro", "Pakistan",  "Georgy",   "torpedo",   "Corina",     "Trio",   "可能性",
          "牛奶",       "成人礼",    "老二",     "椅子靠背"}) {
        EXPECT_FALSE(filter.CheckWord(everyday)) << everyday;
    }
}

}  // namespace
}  // namespace zindora
