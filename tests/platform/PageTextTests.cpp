/*
 * Checks that ReadPageText turns loose HTML into a short list of typed text blocks.
 */
#include "platform/PageText.h"

#include <gtest/gtest.h>

namespace {

using enum PageBlock::Kind;

// Title, script, comment and the unfinished last tag leave nothing, while the unknown &what; stays
// as written. The link becomes a Message carrying close, without its query.
TEST(PageText, KeepsWhatABrowserWouldShow) {
    const std::vector<PageBlock> expected = {
        {Heading, "News & more"}, {Paragraph, "1 < 2, 한 <b> &what;"}, {ListItem, "One"},
        {ListItem, "Two"},        {Message, "Done", "close"},          {Paragraph, "End"},
    };
    EXPECT_EQ(ReadPageText("<!doctype html><title>No</title><SCRIPT>if (a<b) x('<p>no')</SCRIPT><!-- <p>no -->"
                           "<h1 class=x>News &amp;\n <i>more</i></h1>1 < 2, &#xD55C; &lt;b&gt; &what;"
                           "<ul><li>One<li><p>Two</ul><a href='duskring://close?x=1'>Done</a>End<p unfinished"),
              expected);
}

TEST(PageText, CutsAnEndlessPage) {
    std::string paragraphs;
    for (int i = 0; i < 5000; ++i)
        paragraphs += "<p>x";
    // The limit is on blocks here and on one block's text below.
    EXPECT_LT(ReadPageText(paragraphs).size(), 300u);
    EXPECT_LT(ReadPageText(std::string(500000, 'x')).at(0).Text.size(), 50000u);
}

} // namespace
