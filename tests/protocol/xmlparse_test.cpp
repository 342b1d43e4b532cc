/*
 * Feeds short XML texts to XmlDocument::Parse and checks either the tree that comes back or the
 * refusal. Each text goes in twice over: once as a whole byte array, then through a buffer read
 * with each of the piece sizes, and the outcome must be the same. Accepted documents are flattened
 * by Dump into one line, so a wrong name, order, nesting or leaf text shows as a string
 * difference. Refused ones must give a null document.
 */
#include "protocol/xml.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// name[text] for a leaf, name(children) otherwise.
QString Dump(XmlElement e)
{
    // An element without content and one with an empty text look alike here: <empty/> and
    // <blank></blank> both give name[].
    if (!e.HasChildren())
        return e.Name() + QLatin1Char('[') + e.Text() + QLatin1Char(']');
    QString out = e.Name() + QLatin1Char('(');
    // A parent's own text is left out, so the line breaks and indents between its children do not
    // reach the comparison.
    for (XmlElement c = e.FirstChild(); !c.IsNull(); c = c.NextSibling())
        out += Dump(c);
    return out + QLatin1Char(')');
}

// A file is read in pieces: a tag, reference or letter cut between two must read as if whole.
const qsizetype PieceSizes[] = { 1, 2, 3, 5, 16, 1 << 20 };

std::unique_ptr<XmlDocument> ParseInPieces(const QByteArray& xml, qsizetype pieceBytes)
{
    // The buffer dies when this function returns, so the document must have taken in what it needs
    // by then.
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return XmlDocument::Parse(buffer, pieceBytes);
}

} // namespace

TEST(XmlDocument, ReadsElementsAndTextsOfEveryAcceptedForm)
{
    const struct {
        const char* xml;
        const char* dump;
    } cases[] = {
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Protokół>\n  <Nagłówek>\n    <notes>Łąka 1</notes>\n"
          "    <empty/>\n    <blank></blank>\n  </Nagłówek>\n</Protokół>\n",
            "Protokół(Nagłówek(notes[Łąka 1]empty[]blank[]))" },
        { "<a><b>x &lt; y &amp;&amp; z &gt; 1 &quot;q&quot; &apos;s&apos;</b></a>",
            "a(b[x < y && z > 1 \"q\" 's'])" },
        { "<a><b>&#65;&#x42;&#x10437; Ω</b><c> \t </c></a>", "a(b[AB\U00010437 Ω]c[ \t ])" },
        { "<a><b>one\ntwo</b></a>", "a(b[one\ntwo])" },
        // Forms the plain scanner leaves to the stream reader.
        { "<a>\r\n<b>one\r\ntwo</b></a>", "a(b[one\ntwo])" },
        { "<a><!-- note --><b>x<!-- y -->z</b></a>", "a(b[xz])" },
        { "<a id=\"1\"><b><![CDATA[<raw> & ]]></b></a>", "a(b[<raw> & ])" },
        { "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a><b>\xb3\xb9ka</b></a>", "a(b[łąka])" },
        { "\xef\xbb\xbf<a><b>bom</b></a>", "a(b[bom])" },
        { "<a><b  >x</b   ><c/></a>", "a(b[x]c[])" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const auto doc = XmlDocument::Parse(QByteArray(c.xml));
        ASSERT_TRUE(doc);
        EXPECT_EQ(Dump(doc->Root()), QString::fromUtf8(c.dump));
        // Piece size 1 cuts inside each tag, reference and multi-byte letter; 1 << 20 is longer
        // than any case and so reads it in one go.
        for (const qsizetype piece : PieceSizes) {
            SCOPED_TRACE(piece);
            const auto inPieces = ParseInPieces(QByteArray(c.xml), piece);
            ASSERT_TRUE(inPieces);
            EXPECT_EQ(Dump(inPieces->Root()), QString::fromUtf8(c.dump));
        }
    }
}

TEST(XmlDocument, RefusesWhatIsNotWellFormedOrDeclaresEntities)
{
    // Two kinds of refusal are mixed here. Most texts are malformed, but the nine nested elements
    // and the DOCTYPE with its entity are well formed and must be turned down all the same.
    const char* cases[] = {
        "<a><b>x</b>", // truncated
        "<a><b>x</c></a>", // end tag of another element
        "<a></a><b></b>", // second root
        "<a>x</a> y", // text after the root
        "<a>&foo;</a>", // undeclared entity
        "<a>&amp</a>", // reference without its end
        "<a>&#0;</a>", // a character XML does not allow
        "<a>&#xZZ;</a>",
        "<a>x\x01y</a>",
        "<a>]]></a>",
        "<a><1b/></a>",
        "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
        "<a><b><c><d><e><f><g><h><i>deep</i></h></g></f></e></d></c></b></a>",
        "<a>\xc3\x28</a>", // not UTF-8
        "<?xml version=\"2.0\"?><a/>",
        "",
    };
    for (const char* xml : cases) {
        SCOPED_TRACE(xml);
        EXPECT_FALSE(XmlDocument::Parse(QByteArray(xml)));
        for (const qsizetype piece : PieceSizes)
            EXPECT_FALSE(ParseInPieces(QByteArray(xml), piece)) << piece;
    }
}
