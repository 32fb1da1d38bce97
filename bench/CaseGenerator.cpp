#include "bench/CaseGenerator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace vernoa::bench {

namespace {

// splitmix64: the same numbers from the same seed everywhere, unlike the standard
// distributions, whose results the library chooses.
class Draw {
public:
    // The whole stream follows from this one value; two Draws built from the same seed give the
    // same numbers.
    explicit Draw(std::uint64_t seed) : state_(seed) {}

    // Adds a fixed increment to the state, then mixes it with shifts and multiplies; the unsigned
    // arithmetic wraps modulo 2^64.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    int Between(int low, int high) {
        // Reduces Next() modulo the size of the range and shifts it by low: Between(1, 100) is
        // Next() % 100 + 1. This needs high >= low.
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // True in percent cases out of a hundred.
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // A multiple of 1,000 yen from low to high.
    int Yen(int low, int high) { return Between(low / 1000, high / 1000) * 1000; }

private:
    // The only state; each Next call advances it.
    std::uint64_t state_;
};

// Months counted from January of year 0.
int MonthIndex(int year, int month) {
    // Example: MonthIndex(1986, 4) = 1986 * 12 + 3 = 23835. MonthText takes it back: 23835 / 12 =
    // 1986, and 23835 % 12 + 1 = 4.
    return year * 12 + month - 1;
}

// The quotes are part of the result so that Raw can write it as a JSON string value.
std::string MonthText(int index) {
    char text[32];
    std::snprintf(text, sizeof text, "\"%04d-%02d\"", index / 12, index % 12 + 1);
    return text;
}

// Callers draw days from 1 to 28 only, so every month has the date that is written.
std::string DateText(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "\"%04d-%02d-%02d\"", year, month, day);
    return text;
}

struct Birth {
    int year, month, day;
    int Index() const { return MonthIndex(year, month); }
};

// Both tables are picked with the same index % 4, so each reading stays paired with its own name.
constexpr std::array<const char*, 4> kKana{"ﾀﾅｶ ﾀﾛｳ", "ｻﾄｳ ﾊﾅｺ", "ｽｽﾞｷ ｲﾁﾛｳ", "ﾜﾀﾅﾍﾞ ﾐｷ"};
constexpr std::array<const char*, 4> kName{"田中 太郎", "佐藤 花子", "鈴木 一郎", "渡辺 美紀"};

// Month indexes that bound the schemes DrawPeriod may choose and the cut WriteRemunerations makes.
const int kApril1986 = MonthIndex(1986, 4);
const int kApril1991 = MonthIndex(1991, 4);
const int kApril2003 = MonthIndex(2003, 4);

// from and to are month indexes and both are included; scheme is written as TYPE; an empty bikou
// leaves BIKOU out.
struct Period {
    int from, to;
    int scheme;
    std::string bikou;
};

// A scheme and payment class for a stretch of a career, weighted towards the common ones.
Period DrawPeriod(Draw& d, int from, int to, bool male) {
    // r picks a band. 1-30 gives scheme 1; 31-65 gives 4; 66-80 gives 6-9; 81-90 gives 2 or 10 for
    // women only. A man with r = 85 goes past that band to scheme 3, which covers 81-93 for men
    // and 91-93 for women.
    const int r = d.Between(1, 100);
    if (r <= 30) {
        // Five of the ten entries are 1, so class 1 comes up half the time, unless the 3% draw for
        // class 7 wins first.
        static constexpr std::array<int, 10> classes{1, 1, 1, 1, 1, 2, 3, 4, 5, 6};
        const int cls = d.Chance(3) ? 7 : classes[static_cast<size_t>(d.Between(0, 9))];
        return {from, to, 1, std::to_string(cls)};
    }
    if (r <= 65) {
        // Payment class "2" can only go to periods that begin before April 1986.
        return {from, to, 4, d.Chance(5) && from < kApril1986 ? "2" : "1"};
    }
    if (r <= 80) {
        const int association = d.Between(6, 9);
        return {from, to, association, d.Chance(5) ? "2" : "1"};
    }
    if (r <= 90 && !male) {
        return {from, to, from >= kApril1986 ? 2 : 10, ""};
    }
    if (r <= 93) {
        return {from, to, 3, d.Chance(50) ? "1" : "2"};
    }
    // From April 1991 on, every r above 93 gives scheme 5, so scheme 13 is drawn only for earlier
    // starts.
    if (r <= 96 || from >= kApril1991) {
        return {from, to, 5, "1"};
    }
    return {from, to, 13, ""};
}

// Stretches from about 20 to at most the month before 60, with gaps now and then.
std::vector<Period> DrawCareer(Draw& d, const Birth& b, bool male) {
    std::vector<Period> career;
    // Example: born 1950-05, index 23404; last = 23404 + 718 = 24122, which is 2010-03, two months
    // before the birth month of age 60.
    const int last = b.Index() + 60 * 12 - 2;
    // In 30% of cases the career ends up to 180 months early.
    const int end = d.Chance(30) ? last - d.Between(0, 180) : last;
    // Work starts 18 years plus 0-60 months after the birth month. If that is past end, the career
    // stays empty.
    for (int m = b.Index() + 12 * 18 + d.Between(0, 60); m <= end;) {
        // A gap of 1-36 months adds no period; it only moves the start forward.
        if (d.Chance(10)) {
            m += d.Between(1, 36);
            continue;
        }
        // Each stretch lasts 6-180 months and is cut at end; starting the next one at to + 1 keeps
        // periods from overlapping.
        const int to = std::min(m + d.Between(6, 180) - 1, end);
        career.push_back(DrawPeriod(d, m, to, male));
        m = to + 1;
    }
    return career;
}

bool IsEmployee(int scheme) {
    return scheme == 4 || scheme == 5 || (scheme >= 6 && scheme <= 9);
}

// Writes one JSON object as a single line. first_ tells whether the next key or item needs a comma
// before it. Opening resets first_, and Close clears it so that a sibling after the close gets a
// comma.
class LineWriter {
public:
    void Open(const char* key) {
        Key(key);
        text_ += '{';
        first_ = true;
    }
    void OpenList(const char* key) {
        Key(key);
        text_ += '[';
        first_ = true;
    }
    void OpenItem() {
        Comma();
        text_ += '{';
        first_ = true;
    }
    void Close(char bracket) {
        text_ += bracket;
        first_ = false;
    }
    void Raw(const char* key, const std::string& value) {
        Key(key);
        text_ += value;
    }
    void Number(const char* key, int value) { Raw(key, std::to_string(value)); }
    void Text(const char* key, const std::string& value) { Raw(key, '"' + value + '"'); }
    // Appends the outer closing brace to a copy; text_ itself is left unchanged.
    std::string Finish() { return text_ + "}"; }

private:
    void Comma() {
        if (!first_) {
            text_ += ',';
        }
        first_ = false;
    }
    void Key(const char* key) {
        Comma();
        text_ += '"';
        text_ += key;
        text_ += "\":";
    }
    // Starts with the outer brace, so keys can be written at once.
    std::string text_ = "{";
    bool first_ = true;
};

void WritePerson(LineWriter& w, Draw& d, const Birth& b, bool male, int index) {
    w.Open("person");
    w.Text("KANA", kKana[static_cast<size_t>(index) % kKana.size()]);
    w.Text("NAME", kName[static_cast<size_t>(index) % kName.size()]);
    w.Raw("BIRTH", DateText(b.year, b.month, b.day));
    w.Raw("SEX", male ? "true" : "false");
    // In 60% of cases there is a spouse; the spouse's birth year runs from 3 before to 6 after the
    // client's.
    if (d.Chance(60)) {
        w.Raw("HAIGUSYA", "true");
        w.Raw("HAI_BIRTH", DateText(b.year + d.Between(-3, 6), d.Between(1, 12), d.Between(1, 28)));
        w.Raw("MARIDE", DateText(b.year + d.Between(23, 34), d.Between(1, 12), d.Between(1, 28)));
    }
    w.Close('}');
    // One case in four lists one or two dependants, born 1990-2008.
    if (d.Chance(25)) {
        w.OpenList("dependants");
        for (int i = d.Between(1, 2); i > 0; --i) {
            w.OpenItem();
            w.Raw("BIRTH", DateText(d.Between(1990, 2008), d.Between(1, 12), d.Between(1, 28)));
            w.Close('}');
        }
        w.Close(']');
    }
}

void WritePeriods(LineWriter& w, const std::vector<Period>& career) {
    w.OpenList("periods");
    for (const Period& p : career) {
        w.OpenItem();
        w.Raw("sYMD", MonthText(p.from));
        w.Raw("eYMD", MonthText(p.to));
        w.Text("TYPE", std::to_string(p.scheme));
        if (!p.bikou.empty()) {
            w.Text("BIKOU", p.bikou);
        }
        w.Close('}');
    }
    w.Close(']');
}

// PRICE is drawn in whole thousands from 98,000 to 620,000 yen; KUBUN is always 0.
void WriteSegment(LineWriter& w, Draw& d, int from, int to, int scheme) {
    w.OpenItem();
    w.Number("KUBUN", 0);
    w.Raw("sYMD", MonthText(from));
    w.Raw("eYMD", MonthText(to));
    w.Number("PRICE", d.Yen(98000, 620000));
    w.Text("TYPE", std::to_string(scheme));
    w.Close('}');
}

// One segment per employee period, cut at 2003/4 where the averages split.
void WriteRemunerations(LineWriter& w, Draw& d, const std::vector<Period>& career) {
    w.OpenList("remunerations");
    for (const Period& p : career) {
        if (!IsEmployee(p.scheme)) {
            continue;
        }
        // Example: a period from 2000-01 to 2005-12 becomes 2000-01 .. 2003-03 and 2003-04 ..
        // 2005-12.
        if (p.from < kApril2003 && p.to >= kApril2003) {
            WriteSegment(w, d, p.from, kApril2003 - 1, p.scheme);
            WriteSegment(w, d, kApril2003, p.to, p.scheme);
        } else {
            WriteSegment(w, d, p.from, p.to, p.scheme);
        }
    }
    w.Close(']');
}

void WriteAverages(LineWriter& w, Draw& d, bool kosei, bool kyosai) {
    w.Open("averages");
    if (kosei) {
        w.Number("KO_HYO", d.Yen(150000, 450000));
        w.Number("KO_HYO_OLD", d.Yen(150000, 450000));
        w.Number("KO_HYO_SOU", d.Yen(250000, 650000));
        w.Number("KO_HYO_SOU_OLD", d.Yen(250000, 650000));
    }
    if (kyosai) {
        w.Number("KY_HYO", d.Yen(150000, 450000));
        w.Number("KY_HYO_OLD", d.Yen(150000, 450000));
        w.Number("KY_HYO_SOU", d.Yen(250000, 650000));
        w.Number("KY_HYO_SOU_OLD", d.Yen(250000, 650000));
    }
    w.Close('}');
}

void WriteEarnings(LineWriter& w, Draw& d, const std::vector<Period>& career) {
    // Schemes 4 and 5 set kosei, and 6-9 set kyosai; WriteAverages writes a key group only for the
    // side that is set.
    const bool kosei = std::any_of(career.begin(), career.end(),
                                   [](const Period& p) { return p.scheme == 4 || p.scheme == 5; });
    const bool kyosai = std::any_of(career.begin(), career.end(),
                                    [](const Period& p) { return p.scheme >= 6 && p.scheme <= 9; });
    // A career with no employee periods writes nothing here and takes no draws.
    if (!kosei && !kyosai) {
        return;
    }
    // Remunerations in 25% of cases; otherwise averages at 70%, about 52.5% overall. The remaining
    // 22.5% have neither.
    if (d.Chance(25)) {
        WriteRemunerations(w, d, career);
    } else if (d.Chance(70)) {
        WriteAverages(w, d, kosei, kyosai);
    }
}

void WriteSettings(LineWriter& w, Draw& d) {
    // Both draws come before the early return, so every case takes the same two numbers here. The
    // block is left out when receipt > 25 and there is no work after 60, 0.75 × 0.8 = 60% of
    // cases.
    const int receipt = d.Between(1, 100);
    const bool works = d.Chance(20);
    if (receipt > 25 && !works) {
        return;
    }
    w.Open("settings");
    // Receipt 1-15 writes SIMTYPE 2 at ages 60-64, and 16-25 writes SIMTYPE 3 at ages 66-70.
    if (receipt <= 15) {
        w.Number("SIMTYPE", 2);
        w.Number("SIMAGE", d.Between(60, 64));
        w.Number("SIMAGETSUKI", d.Between(1, 12));
        w.Number("KuriHouhou", d.Between(0, 2));
    } else if (receipt <= 25) {
        w.Number("SIMTYPE", 3);
        w.Number("SIMAGE", d.Between(66, 70));
        w.Number("SIMAGETSUKI", d.Between(1, 12));
    }
    if (works) {
        w.Number("SyurouKbn", 0);
        w.Number("ChinBef60", d.Yen(200000, 600000));
        w.Number("ChinAft60", d.Yen(100000, 450000));
        w.Number("FromAge", 60);
        w.Number("FromMonth", 1);
        w.Number("ToAge", d.Between(61, 65));
        w.Number("ToMonth", 12);
        w.Number("Syoyo", d.Between(0, 2));
    }
    w.Close('}');
}

}  // namespace

std::string GeneratedCaseLine(std::uint64_t seed, int index) {
    // For one seed, each index gives its own starting state, so lines do not depend on one
    // another.
    Draw d(seed * 0x100000001b3ULL + static_cast<std::uint64_t>(index));
    const Birth b{d.Between(1936, 1975), d.Between(1, 12), d.Between(1, 28)};
    const bool male = d.Chance(50);
    LineWriter w;
    WritePerson(w, d, b, male, index);
    // In 1% of cases the career is empty, and DrawCareer's draws are skipped.
    const std::vector<Period> career = d.Chance(1) ? std::vector<Period>{} : DrawCareer(d, b, male);
    WritePeriods(w, career);
    WriteEarnings(w, d, career);
    WriteSettings(w, d);
    // Every line carries the same today.
    w.Raw("today", "\"2011-10-01\"");
    return w.Finish();
}

// Each line ends in a line break, giving one case a line.
std::string GeneratedCases(std::uint64_t seed, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += GeneratedCaseLine(seed, i);
        lines += '\n';
    }
    return lines;
}

}  // namespace vernoa::bench
