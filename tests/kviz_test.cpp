#include <gtest/gtest.h>

#include <set>

#include <string>
#include <vector>

#include "definitions.h"
#include "files.h"
#include "gyartas.h"
#include "kviz.h"

namespace {

// Each question of the quiz against the definitions: exactly one answer
// right, and the right one what the definitions say.
TEST(Quiz, EachQuestionsOneRightAnswerIsTheDefinitions) {
  for (bool words : {false, true})
    for (bool noDecomposition : {false, true}) {
      Megrendeles r;
      r.mag = 40 + words + 2 * noDecomposition;
      r.darab = 60;
      r.nevDb = 5;
      r.szavak = words;
      r.felbontasNelkul = noDecomposition;
      Akadaly a;
      std::vector<Gyartott> made = gyartas(r, a);
      ASSERT_EQ(made.size(), r.darab);
      for (const Gyartott &g : made) {
        SCOPED_TRACE(g.szoveg);
        Analysed a(g);
        std::vector<KvizKerdes> quiz = kvizKerdesek(a.f, g.szoveg, "Exercise");
        ReadBack b = readBack(g.importalt);
        std::vector<Set> parts = noDecomposition ? std::vector<Set>{b.r} : b.components;
        ASSERT_EQ(quiz.size(), (noDecomposition ? 0 : 2) + parts.size() + 1);
        // No feedback gives away the answer of a question asked before or
        // beside it: each shows the steps of its own answer alone.
        for (const KvizKerdes &k : quiz) {
          const bool lossless = k.nev == "Exercise: lossless", keysQ = k.nev == "Exercise: keys",
                     form = k.nev.find("normal form") != std::string::npos;
          EXPECT_EQ(k.visszajelzes.find("Verdict:") != std::string::npos, lossless) << k.nev;
          EXPECT_EQ(k.visszajelzes.find("The other questions"), std::string::npos) << k.nev;
          EXPECT_EQ(k.visszajelzes.find("Dependency preservation") != std::string::npos,
                    k.nev == "Exercise: preserved")
              << k.nev;
          if (!form) {
            EXPECT_EQ(k.visszajelzes.find("normal form:"), std::string::npos) << k.nev;
          }
          if (!keysQ && !form) {
            EXPECT_EQ(k.visszajelzes.find("Keys of R"), std::string::npos) << k.nev;
          }
        }
        // The whole exercise: one question of those parts, in their order.
        KvizKerdes whole = egeszFeladat(a.f, g.szoveg, "Exercise", quiz);
        EXPECT_EQ(whole.fajta, KvizKerdes::Fajta::beagyazott);
        ASSERT_EQ(whole.reszek.size(), quiz.size());
        const std::string xml = moodleXmlKerdes(whole);
        std::size_t at = 0;
        for (const KvizKerdes &part : quiz) {
          at = xml.find(part.kerdes, at);
          ASSERT_NE(at, std::string::npos) << part.nev;
          EXPECT_EQ(xml.compare(at + part.kerdes.size(), 4, " {1:"), 0) << part.nev;
        }
        std::size_t q = 0;
        auto right = [&](const KvizKerdes &k) {
          std::string answer;
          int count = 0;
          for (const KvizKerdes::Valasz &v : k.valaszok)
            if (v.jo) {
              answer = v.szoveg;
              ++count;
            }
          EXPECT_EQ(count, 1) << k.nev;
          EXPECT_NE(k.visszajelzes, "") << k.nev;
          return answer;
        };
        if (!noDecomposition) {
          EXPECT_EQ(right(quiz[q++]), losslessByChase(b.r, b.components, b.fds) ? "true" : "false");
          bool preserving = preservesAll(b.components, b.fds);
          EXPECT_EQ(right(quiz[q++]), preserving ? "true" : "false");
        }
        // The keys as the question asks them typed.
        std::vector<std::string> keys;
        for (const Set &k : keysOf(b.r, b.fds)) {
          std::string s;
          for (const std::string &n : k)
            s += (s.empty() || !words ? "" : " ") + n;
          keys.push_back(s);
        }
        std::sort(keys.begin(), keys.end());
        std::string typed;
        for (const std::string &k : keys)
          typed += (typed.empty() ? "" : words ? "; " : ", ") + k;
        // The keys as the question shows them first, then every other form
        // a student would type: each reads as the same keys, each once.
        const KvizKerdes &k = quiz[q++];
        ASSERT_FALSE(k.valaszok.empty());
        EXPECT_EQ(k.valaszok[0].szoveg, typed);
        std::set<std::string> seen;
        for (const KvizKerdes::Valasz &v : k.valaszok) {
          EXPECT_TRUE(v.jo) << v.szoveg;
          EXPECT_TRUE(seen.insert(v.szoveg).second) << v.szoveg;
          std::set<Set> read;
          Set key;
          std::string name;
          auto endName = [&] {
            if (!name.empty())
              key.insert(name);
            name.clear();
          };
          auto endKey = [&] {
            endName();
            if (!key.empty())
              read.insert(key);
            key.clear();
          };
          for (char c : v.szoveg) {
            if (c == ',' || c == ';' || (c == ' ' && !words))
              endKey();
            else if (c == ' ')
              endName();
            else if (words)
              name += c;
            else
              name = std::string(1, c), endName();
          }
          endKey();
          const std::vector<Set> want = keysOf(b.r, b.fds);
          EXPECT_EQ(read, std::set<Set>(want.begin(), want.end())) << v.szoveg;
        }
        EXPECT_LE(k.valaszok.size(), 120u);
        const char *forms[] = {"", "1NF", "2NF", "3NF", "BCNF"};
        for (const Set &u : parts) {
          EXPECT_EQ(quiz[q].fajta, KvizKerdes::Fajta::tobbValasztos);
          EXPECT_EQ(quiz[q].valaszok.size(), 4u);
          EXPECT_EQ(right(quiz[q++]), forms[normalForm(u, b.fds)]);
        }
      }
    }
}

// Each character that XML would read as markup, alone and all together;
// the rest as it is.
TEST(Quiz, EachSpecialCharacterIsEscapedAloneAndTogether) {
  struct Case {
    const char *text, *written;
  };
  const Case xml[] = {
      {"&", "&amp;"},   {"<", "&lt;"},      {">", "&gt;"},
      {"\"", "&quot;"}, {"a'b c", "a'b c"}, {"x<&\">y", "x&lt;&amp;&quot;&gt;y"},
  };
  for (const Case &c : xml)
    EXPECT_NE(
        moodleXml({}, c.text).find(std::string("<category><text>$course$/top/") + c.written + "</text>"),
        std::string::npos)
        << c.text;
}

// Whatever a name holds, the quiz shows it as text: no markup, and no end
// of a CDATA section but the writer's own.
TEST(Quiz, TextIsEscapedAndCdataNeverEndsEarly) {
  KvizKerdes k{KvizKerdes::Fajta::rovidValasz,
               "a <b> & \"c\"",
               "R(<script>alert(1)</script>, ]]>x)",
               "]]>]]>",
               "",
               {{"<i>&", true}}};
  std::string xml = moodleXml({k}, "cat & <dog>");
  EXPECT_NE(xml.find("<category><text>$course$/top/cat &amp; &lt;dog&gt;</text></category>"),
            std::string::npos);
  EXPECT_NE(xml.find("<name><text>a &lt;b&gt; &amp; &quot;c&quot;</text></name>"), std::string::npos);
  EXPECT_NE(xml.find("<![CDATA[<p>R(&lt;script&gt;alert(1)&lt;/script&gt;, ]]&gt;x)</p>]]>"),
            std::string::npos)
      << xml;
  // Every "]]>" closes a CDATA section the writer opened.
  auto count = [&](const std::string &what) {
    std::size_t n = 0;
    for (std::size_t at = xml.find(what); at != std::string::npos; at = xml.find(what, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("]]>"), count("<![CDATA["));
  EXPECT_NE(xml.find("<text>&lt;i&gt;&amp;</text>"), std::string::npos);
  EXPECT_EQ(xml.find("<script>"), std::string::npos);
  // In a whole exercise's embedded answers, the marks of the cloze syntax
  // are taken as they are.
  KvizKerdes part{KvizKerdes::Fajta::rovidValasz, "p", "", "", "Keys?", {{"a}b#c~d/e\\f<", true}}};
  KvizKerdes whole{KvizKerdes::Fajta::beagyazott, "w", "R(A)", "", "", {}, {part}};
  EXPECT_NE(moodleXmlKerdes(whole).find("<p>Keys? {1:SHORTANSWER:=a\\}b\\#c\\~d\\/e\\\\f&lt;}</p>"),
            std::string::npos)
      << moodleXmlKerdes(whole);
}

} // namespace
