/*
 * Draws the benefit statement page in layout units: shaded bands, six framed blocks and their
 * rules, then the header, the person, the insured months, the national, employees' and mutual-aid
 * blocks and the remarks. A pension block prints each of its parts through DrawPart only when that
 * part's amounts add up to more than zero, and a part's total comes from PartialSums, SpecialSums
 * or From65Sums rounded to 100 yen, so it can differ from the sum of its printed lines. Every
 * drawing routine sets its own font before writing, since the canvas keeps the last font that was
 * set.
 */
#include "print/BenefitStatement.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/Rounding.h"
#include "print/ReportDrawing.h"
#include "print/TextHelpers.h"

namespace vernoa {

namespace {

// The shaded bands behind the block captions: rows of an 8 x 8 pattern, 0 bits black.
constexpr std::array<std::uint8_t, 8> kBandPattern{0x77, 0xDD, 0xFF, 0xFF, 0x77, 0xDD, 0xFF, 0xFF};
// The size of the ellipse that rounds each frame's corners, scaled like the frames themselves.
constexpr int kCorner = 20;
// A deferral age below kFirstDeferralAge, including none at all, prints as the scheduled age.
constexpr int kScheduledAge = 65;
constexpr int kFirstDeferralAge = 66;
// The inset of right-aligned amounts and months from the right edge of their cell.
constexpr LayoutUnit kAmountMargin = 10;
// The inset of left-aligned labels from the left edge of their cell.
constexpr LayoutUnit kLabelMargin = 20;
// The inset of the remuneration averages from the right edge of their cell.
constexpr LayoutUnit kAverageMargin = 30;
// Block E's remuneration cells lie this far below block D's.
constexpr LayoutUnit kMutualAidAverageShift = 970;

constexpr const char* kTotal = "合　計";
constexpr const char* kRemarks = "-備考-";
constexpr const char* kKakyuNote = "※加給年金額は配偶者が65歳未満の場合に支給されます。";

// rowNo counts from 1; DrawMonths passes 0 only for rows it leaves blank and never calls this with
// it.
int Row(int rowNo, const StatementData& d) {
    return d.periodMonths[static_cast<size_t>(rowNo - 1)];
}

// Adds the unrounded amounts; used both to decide whether a part prints and for the totals before
// rounding.
double Sum(std::initializer_list<ReportAmount> amounts) {
    double sum = 0;
    for (const ReportAmount& a : amounts) {
        sum += a.amount;
    }
    return sum;
}

// An amount in its column, right-aligned.
void AmountAt(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, LayoutUnit y, double amount) {
    AlignedText(canvas, x1, x2, kAmountMargin, kAlignRight, YenText(amount), y);
}

void VerticalCaption(Canvas& canvas, int size, LayoutUnit x, LayoutUnit y, const QString& text) {
    // The vertical font runs down from (x, y) with its column to the left of x, so the captions
    // sit inside the shaded bands that end at 300.
    SetVerticalFont(canvas, size, kMincho);
    TextAt(canvas, x, y, text);
}

// One part of a pension block: a heading text (the receipt period or the start age), its lines
// with their amounts and the total of the lines rounded to 100 yen.
struct Line {
    const char* label;
    double amount;
    LayoutUnit y;
};
// The total is passed in rather than added up from the lines, so the rounded column sums of the
// header functions are what the page prints.
struct Part {
    LayoutUnit labelX;
    LayoutUnit amountX1, amountX2;
    LayoutUnit headX, headY;
    QString head;
    std::vector<Line> lines;
    LayoutUnit totalY;
    double total;
};

void DrawPart(Canvas& canvas, const Part& part) {
    UseMincho(canvas, 10);
    // An empty head, such as a missing receipt period, leaves the heading out but still draws the
    // lines and the total.
    if (!part.head.isEmpty()) {
        TextAt(canvas, part.headX, part.headY, part.head);
    }
    for (const Line& line : part.lines) {
        TextAt(canvas, part.labelX, line.y, line.label);
        AmountAt(canvas, part.amountX1, part.amountX2, line.y, line.amount);
    }
    // The total line is set apart in Gothic 11, after the lines in Mincho 10.
    UseGothic(canvas, 11);
    TextAt(canvas, part.labelX, part.totalY, kTotal);
    AmountAt(canvas, part.amountX1, part.amountX2, part.totalY, part.total);
}

void Caption(Canvas& canvas, LayoutUnit x, LayoutUnit y, const char* text) {
    UseGothic(canvas, 12);
    TextAt(canvas, x, y, text);
}

void DrawFrames(Canvas& canvas) {
    // The shaded bands cover the caption column, from 150 to 300, of blocks C, D and E, the three
    // pension blocks.
    for (const PageRect& band :
         {PageRect{150, 800, 300, 1150}, {150, 1200, 300, 2000}, {150, 2050, 300, 2970}}) {
        canvas.FillPattern(ScaleRect(band), kBandPattern);
    }
    // The frames are drawn after the bands so their outlines stay on top of the shading.
    UsePen(canvas, 5);
    // Six blocks from top to bottom: A the person, B the insured months, C national, D employees',
    // E mutual aid and F the remarks.
    for (const PageRect& frame : {PageRect{150, 200, 2200, 350},
                                  {150, 400, 2200, 750},
                                  {150, 800, 2200, 1150},
                                  {150, 1200, 2200, 2000},
                                  {150, 2050, 2200, 2970},
                                  {150, 3020, 2200, 3230}}) {
        canvas.DrawRoundRect(ScaleRect(frame), ScaleX(kCorner), ScaleY(kCorner));
    }
}

// Grouped by the frames A to F of DrawFrames, from top to bottom; DrawBenefitStatement draws them
// right after the frames.
constexpr Rule kRules[] = {
    // A
    {1, true, 300, 200, 350},
    {1, true, 1250, 200, 350},
    {1, true, 1400, 200, 350},
    {1, true, 2000, 200, 350},
    // B
    {3, true, 300, 400, 750},
    {3, true, 650, 400, 750},
    {3, true, 750, 400, 750},
    {3, true, 1100, 400, 750},
    {3, true, 1200, 400, 750},
    {3, true, 1650, 400, 750},
    {3, true, 1660, 400, 750},
    {3, true, 2000, 400, 750},
    {3, true, 1550, 400, 680},
    {1, false, 300, 2200, 470},
    {1, false, 300, 2200, 540},
    {1, false, 300, 2200, 610},
    {1, false, 300, 2200, 680},
    // C
    {3, true, 300, 800, 1150},
    {3, true, 1200, 800, 1150},
    // D
    {3, true, 300, 1200, 2000},
    {3, true, 1200, 1200, 1810},
    {3, true, 1400, 1570, 1810},
    {3, true, 1800, 1570, 1810},
    {3, false, 300, 1200, 1450},
    {3, false, 1200, 2200, 1560},
    {3, false, 1200, 2200, 1570},
    {3, false, 300, 2200, 1810},
    {3, false, 300, 2200, 1820},
    {1, false, 1400, 2200, 1685},
    // E
    {3, true, 300, 2050, 2970},
    {3, true, 1200, 2050, 2780},
    {3, true, 1400, 2540, 2780},
    {3, true, 1800, 2540, 2780},
    {3, false, 300, 1200, 2360},
    {3, false, 1200, 2200, 2530},
    {3, false, 1200, 2200, 2540},
    {3, false, 300, 2200, 2780},
    {3, false, 300, 2200, 2790},
    {1, false, 1400, 2200, 2655},
    // F
    {3, true, 300, 3020, 3230},
};

void DrawHead(Canvas& canvas, const StatementData& d) {
    UseGothic(canvas, 16);
    TextAt(canvas, 900, 100, "年金受給見込額明細");
    UseMincho(canvas, 10);
    TextAt(canvas, 1700, 150, d.dateText + "作成");
}

// One row of block A, at y 250; the columns start just after the block's dividers at 300, 1250,
// 1400 and 2000.
void DrawPerson(Canvas& canvas, const ReportPerson& p) {
    UseMincho(canvas, 13);
    TextAt(canvas, 166, 250, "氏名");
    UseMincho(canvas, 15);
    TextAt(canvas, 350, 248, p.name);
    UseMincho(canvas, 13);
    TextAt(canvas, 1270, 250, p.sex);
    TextAt(canvas, 1450, 250, p.birth + "生 ");
    TextAt(canvas, 2050, 250, QString::number(p.age) + "歳");
}

// The baselines of block B's five rows, each 70 units below the last, so each lies in one band
// between the block's horizontal dividers at 470, 540, 610 and 680.
constexpr LayoutUnit kEnrollmentRows[] = {416, 486, 556, 626, 696};

// Gives each label the next row, so a column takes at most five labels.
void DrawLabels(Canvas& canvas, LayoutUnit x1, LayoutUnit x2,
                std::initializer_list<const char*> labels) {
    size_t row = 0;
    for (const char* label : labels) {
        AlignedText(canvas, x1, x2, kLabelMargin, kAlignLeft, label, kEnrollmentRows[row++]);
    }
}

void DrawMonths(Canvas& canvas, const StatementData& d, LayoutUnit x1, LayoutUnit x2,
                std::initializer_list<int> rows) {
    size_t row = 0;
    for (int rowNo : rows) {
        // A zero leaves its row blank but still moves down one, which lets the total land on the
        // fourth row.
        if (rowNo != 0) {
            AlignedText(canvas, x1, x2, kAmountMargin, kAlignRight, QString::number(Row(rowNo, d)),
                        kEnrollmentRows[row]);
        }
        ++row;
    }
}

void DrawEnrollment(Canvas& canvas, const StatementData& d) {
    namespace r = PeriodRowNo;
    VerticalCaption(canvas, 60, 256, 450, "加 入 歴");
    UseMincho(canvas, 10);
    DrawLabels(
        canvas, 300, 650,
        {"国年第１号期間", "国年第２号期間", "国年第３号期間", "合算対象期間", "任意加入期間"});
    DrawMonths(canvas, d, 650, 750, {r::Nat1, r::Nat2, r::Nat3, r::Kara, r::Voluntary});
    DrawLabels(canvas, 750, 1100, {"免除期間", "半額免除期間", "滞納期間", "付加加入期間"});
    DrawMonths(canvas, d, 1100, 1200, {r::ExemptFull, r::ExemptHalf, r::Unpaid, r::Fuka});
    DrawLabels(canvas, 1200, 1550, {"厚生年金期間", "共済年金期間"});
    DrawMonths(canvas, d, 1550, 1650, {r::Kosei, r::Kyosai});
    // The unit note fills the fifth row of the column that has only two kinds of month.
    AlignedText(canvas, 1200, 1650, kAmountMargin, kAlignRight, "（単位：月数）",
                kEnrollmentRows[4]);
    DrawLabels(canvas, 1660, 2000, {"配偶者の有無", "扶養者（子）数", "障害年金受給"});
    // One value per label row of the last column: spouse, dependants and disability.
    const QString values[] = {SpouseText(d.person.spouse),
                              QString::number(d.person.dependants) + "人", d.disability};
    for (size_t row = 0; row < std::size(values); ++row) {
        AlignedText(canvas, 2000, 2200, 0, kAlignCentre, values[row], kEnrollmentRows[row]);
    }
    UseGothic(canvas, 10);
    // The months total shares the employees' and mutual-aid column, on its fourth row, under those
    // two rows and an empty one.
    AlignedText(canvas, 1200, 1550, kLabelMargin, kAlignLeft, kTotal, kEnrollmentRows[3]);
    DrawMonths(canvas, d, 1550, 1650, {0, 0, 0, r::Total});
}

void DrawNational(Canvas& canvas, const StatementData& d) {
    VerticalCaption(canvas, 70, 262, 835, "国民年金");
    Caption(canvas, 1210, 814, "〔老齢基礎年金〕");
    UseMincho(canvas, 10);
    TextAt(canvas, 320, 820, kRemarks);
    // Without a basic pension the block keeps its captions and the empty remark but prints no
    // part.
    if (d.basic.amount <= 0) {
        return;
    }
    // The lines split the basic pension into the pension proper, the additional pension and the
    // transitional addition, and the total is their sum rounded to 100 yen.
    DrawPart(canvas, {1300,
                      1600,
                      1900,
                      1680,
                      820,
                      StartText(d.deferralAge),
                      {{"基礎年金", BasicProper(d), 900},
                       {"付加年金", PrintedFuka(d), 960},
                       {"振替加算", PrintedFurikae(d), 1020}},
                      1090,
                      From65Sums(d).national});
}

// The remark at the foot of a pension block: the spousal-supplement note when the client has a
// spouse and draws a supplement of the block's scheme, otherwise the empty remark.
void DrawBlockRemark(Canvas& canvas, const StatementData& d, double kakyu, LayoutUnit y) {
    UseMincho(canvas, 10);
    // The note is printed only when the client has a spouse and the block draws a spousal
    // supplement.
    TextAt(canvas, 320, y, d.person.spouse && kakyu > 0 ? kKakyuNote : kRemarks);
}

// `shift` moves the whole group of average cells down into another block; without a printed part
// only the captions appear.
void DrawAverages(Canvas& canvas, LayoutUnit shift, bool printed, double pre, double post) {
    UseMincho(canvas, 10);
    AlignedText(canvas, 1200, 1400, 0, kAlignCentre, "平均標準", 1640 + shift);
    AlignedText(canvas, 1200, 1400, 0, kAlignCentre, "報酬月額", 1710 + shift);
    AlignedText(canvas, 1400, 1800, 0, kAlignCentre, "平成15年3月以前", 1610 + shift);
    AlignedText(canvas, 1800, 2200, 0, kAlignCentre, "総報酬制導入後", 1610 + shift);
    if (printed) {
        AlignedText(canvas, 1400, 1800, kAverageMargin, kAlignRight, YenText(pre), 1725 + shift);
        AlignedText(canvas, 1800, 2200, kAverageMargin, kAlignRight, YenText(post), 1725 + shift);
    }
}

// Three parts, each printed only when its amounts add up to more than zero: the partial pension
// and the special payment also need their flags, the pension from 65 needs none, and `printed`
// records whether any of them was drawn.
void DrawKosei(Canvas& canvas, const StatementData& d) {
    VerticalCaption(canvas, 70, 262, 1346, "厚  生  年  金");
    bool printed = false;
    Caption(canvas, 310, 1214, "〔部分年金〕");
    if (d.partialActive && d.koseiPartial.amount > 0) {
        DrawPart(canvas, {400,
                          700,
                          1000,
                          780,
                          1220,
                          d.koseiPartialPeriod,
                          {{"報酬比例部分", d.koseiPartial.amount, 1300}},
                          1370,
                          PartialSums(d).kosei});
        printed = true;
    }
    Caption(canvas, 310, 1464, "〔特別支給〕");
    if (d.specialActive && Sum({d.koseiTeigaku, d.koseiHirei, d.koseiKakyu}) > 0) {
        DrawPart(canvas, {400,
                          700,
                          1000,
                          780,
                          1470,
                          d.koseiSpecialPeriod,
                          {{"定額部分", d.koseiTeigaku.amount, 1550},
                           {"報酬比例部分", d.koseiHirei.amount, 1610},
                           {"加給年金額", d.koseiKakyu.amount, 1670}},
                          1740,
                          SpecialSums(d).kosei});
        printed = true;
    }
    Caption(canvas, 1210, 1214, "〔老齢厚生年金〕");
    if (Sum({d.koseiOldAge, d.koseiKeika, d.koseiKakyu65}) > 0) {
        DrawPart(canvas, {1300,
                          1600,
                          1900,
                          1680,
                          1220,
                          StartText(d.deferralAge),
                          {{"老齢厚生年金", d.koseiOldAge.amount, 1300},
                           {"経過的加算", d.koseiKeika.amount, 1360},
                           {"加給年金額", d.koseiKakyu65.amount, 1420}},
                          1490,
                          From65Sums(d).kosei});
        printed = true;
    }
    DrawAverages(canvas, 0, printed, d.koseiAveragePre, d.koseiAveragePost);
    // The supplement of the special payment and the one from 65 both count towards the note.
    DrawBlockRemark(canvas, d, d.koseiKakyu.amount + d.koseiKakyu65.amount, 1840);
}

// Laid out like the employees' block 850 units lower, with the occupational addition as an extra
// line in each part.
void DrawKyosai(Canvas& canvas, const StatementData& d) {
    VerticalCaption(canvas, 70, 262, 2246, "共  済  年  金");
    bool printed = false;
    Caption(canvas, 310, 2064, "〔部分年金〕");
    if (d.partialActive && Sum({d.kyosaiPartial, d.shokuikiPartial}) > 0) {
        DrawPart(canvas, {400,
                          700,
                          1000,
                          780,
                          2070,
                          d.kyosaiPartialPeriod,
                          {{"報酬比例部分", d.kyosaiPartial.amount, 2150},
                           {"職域加算額", d.shokuikiPartial.amount, 2210}},
                          2280,
                          PartialSums(d).kyosai});
        printed = true;
    }
    Caption(canvas, 310, 2374, "〔特別支給〕");
    if (d.specialActive && Sum({d.kyosaiTeigaku, d.kyosaiHirei, d.kyosaiKakyu, d.shokuiki}) > 0) {
        DrawPart(canvas, {400,
                          700,
                          1000,
                          780,
                          2380,
                          d.kyosaiSpecialPeriod,
                          {{"定額部分", d.kyosaiTeigaku.amount, 2460},
                           {"報酬比例部分", d.kyosaiHirei.amount, 2520},
                           {"加給年金額", d.kyosaiKakyu.amount, 2580},
                           {"職域加算額", d.shokuiki.amount, 2640}},
                          2710,
                          SpecialSums(d).kyosai});
        printed = true;
    }
    Caption(canvas, 1210, 2064, "〔退職共済年金〕");
    if (Sum({d.kyosaiOldAge, d.kyosaiKeika, d.kyosaiKakyu65, d.shokuiki65}) > 0) {
        DrawPart(canvas, {1300,
                          1600,
                          1900,
                          1680,
                          2070,
                          StartText(d.deferralAge),
                          {{"退職共済年金", d.kyosaiOldAge.amount, 2150},
                           {"経過的加算", d.kyosaiKeika.amount, 2210},
                           {"加給年金額", d.kyosaiKakyu65.amount, 2270},
                           {"職域加算額", d.shokuiki65.amount, 2330}},
                          2400,
                          From65Sums(d).kyosai});
        printed = true;
    }
    // 970 moves the cells from block D's average rows into block E's, between its dividers at 2540
    // and 2780.
    DrawAverages(canvas, kMutualAidAverageShift, printed, d.kyosaiAveragePre, d.kyosaiAveragePost);
    DrawBlockRemark(canvas, d, d.kyosaiKakyu.amount + d.kyosaiKakyu65.amount, 2810);
}

void DrawRemarks(Canvas& canvas, const StatementData& d) {
    UseMincho(canvas, 13);
    TextAt(canvas, 196, 3050, "備");
    TextAt(canvas, 196, 3140, "考");
    UseMincho(canvas, 10);
    TextAt(canvas, 320, 3040,
           "※平均標準報酬月額は予測値であるため、試算結果が実際の年金額と異なる場合があります。");
    TextAt(canvas, 320, 3090, "※各年金の年金額は、規定通り受給した場合の金額です。");
    // The office name sits just below frame F, which ends at 3230.
    TextAt(canvas, 180, 3240, "（" + d.officeName + "）");
}

}  // namespace

double PrintedFuka(const StatementData& d) {
    // Both the months and the amount must be above zero; otherwise the line prints 0.
    return d.fukaMonths > 0 && d.fuka > 0 ? d.fuka : 0;
}

double PrintedFurikae(const StatementData& d) {
    return d.furikaeApplies && d.furikae > 0 ? d.furikae : 0;
}

double BasicProper(const StatementData& d) {
    // The basic amount includes the additional pension; when that is not printed, the basic
    // pension proper keeps the whole amount.
    return d.basic.amount - PrintedFuka(d);
}

ColumnSums PartialSums(const StatementData& d) {
    // The national column stays 0, since no national part is paid before 65.
    return {0, RoundTo100Yen(d.koseiPartial.amount),
            RoundTo100Yen(Sum({d.kyosaiPartial, d.shokuikiPartial}))};
}

ColumnSums SpecialSums(const StatementData& d) {
    return {0, RoundTo100Yen(Sum({d.koseiTeigaku, d.koseiHirei, d.koseiKakyu})),
            RoundTo100Yen(Sum({d.kyosaiTeigaku, d.kyosaiHirei, d.kyosaiKakyu, d.shokuiki}))};
}

ColumnSums From65Sums(const StatementData& d) {
    // The first two terms add up to the basic amount again, so the national total is the basic
    // pension plus any printed transitional addition, rounded: 780 040 + 15 000 gives 795 000.
    return {RoundTo100Yen(BasicProper(d) + PrintedFuka(d) + PrintedFurikae(d)),
            RoundTo100Yen(Sum({d.koseiOldAge, d.koseiKeika, d.koseiKakyu65})),
            RoundTo100Yen(Sum({d.kyosaiOldAge, d.kyosaiKeika, d.kyosaiKakyu65, d.shokuiki65}))};
}

QString StartText(int deferralAge) {
    // 70 gives "70歳から"; 0, 60 and 65 all give "65歳から".
    const int age = deferralAge >= kFirstDeferralAge ? deferralAge : kScheduledAge;
    return QString::number(age) + "歳から";
}

// The shading, frames and rules come first so the texts are written on top of them.
void DrawBenefitStatement(Canvas& canvas, const StatementData& data) {
    DrawHead(canvas, data);
    DrawFrames(canvas);
    DrawRules(canvas, kRules);
    DrawPerson(canvas, data.person);
    DrawEnrollment(canvas, data);
    DrawNational(canvas, data);
    DrawKosei(canvas, data);
    DrawKyosai(canvas, data);
    DrawRemarks(canvas, data);
}

}  // namespace vernoa
