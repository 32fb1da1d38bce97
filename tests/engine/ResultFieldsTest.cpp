/*
 * Checks the field lists that describe result structs by name, pointer-to-member and unit.
 * FieldsJson walks a list and writes each value into an ordered JSON object; nested group arrays
 * recurse through GroupsJson. The output is compared with golden files for three example cases,
 * with the panel flags checked separately through PanelsOf. Every list must also name each member
 * and each name only once.
 */
#include "engine/ResultFields.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/Rounding.h"
#include "engine/BenefitEngine.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using Json = nlohmann::ordered_json;

// Declared ahead of its definition because GroupsJson and FieldsJson call each other for nested
// group arrays.
template <class Result>
Json FieldsJson(const Result& r, std::span<const ResultField<Result>> fields);

Json GroupsJson(const std::array<GroupAmount, 3>& groups) {
    Json j = Json::object();
    for (size_t g = 0; g < groups.size(); ++g) {
        // Each group's fields become an object keyed by the name at the same index in
        // kAssociationGroupNames.
        j[kAssociationGroupNames[g]] = FieldsJson(groups[g], GroupAmountFields());
    }
    return j;
}

// The fields in list order, a real month count held to four decimals.
template <class Result>
Json FieldsJson(const Result& r, std::span<const ResultField<Result>> fields) {
    // ordered_json keeps insertion order, and its equality compares objects in that order. A
    // reordered list therefore fails the golden comparison.
    Json j = Json::object();
    for (const ResultField<Result>& f : fields) {
        std::visit(
            [&](auto member) {
                // `member` is the pointer-to-member alternative held in the variant. `r.*member`
                // reads that field from the result.
                const auto& value = r.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::array<GroupAmount, 3>>) {
                    j[f.name] = GroupsJson(value);
                } else if constexpr (std::is_same_v<Value, double>) {
                    // Only doubles whose unit is Months are held to four decimals; other doubles
                    // are written unchanged.
                    j[f.name] = f.unit == ResultUnit::Months ? HoldToFourDecimals(value) : value;
                } else {
                    j[f.name] = value;
                }
            },
            f.member);
    }
    return j;
}

Json Golden(const std::string& example) {
    // The golden directory is found relative to VERNOA_EXAMPLES_DIR, one level up under
    // tests/golden.
    std::ifstream in(std::string(VERNOA_EXAMPLES_DIR) + "/../tests/golden/" + example + ".json");
    return Json::parse(in);
}

// A name or member listed twice would write one value over another.
template <class Result>
void ExpectDistinctFields(std::span<const ResultField<Result>> fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        for (size_t k = i + 1; k < fields.size(); ++k) {
            // std::variant equality is true only when both hold the same alternative with the same
            // pointer value. This catches one member listed under two names.
            EXPECT_FALSE(fields[i].member == fields[k].member)
                << fields[i].name << " and " << fields[k].name;
            // EXPECT_STRNE compares the C-string contents, not the pointers.
            EXPECT_STRNE(fields[i].name, fields[k].name);
        }
    }
}

// The lists name, in order, exactly what the command-line tool wrote for the examples, and read
// the same values; the panels' state the tool writes after SpecialPeriodText comes from PanelsOf.
TEST(ResultFieldsTest, TheListsReadTheResultsAsTheToolWritesThem) {
    for (const char* example : {"self-employed", "salaried-family", "civil-servant"}) {
        SCOPED_TRACE(example);
        const CaseFile file = test::LoadExample(std::string(example) + ".json");
        // The default WorkingRates are used together with the example's own today, which the file
        // must supply for the dereference.
        const BenefitResults r = ComputeBenefits(file.record, WorkingRates{}, *file.today);
        ASSERT_TRUE(r.computed);
        const Json golden = Golden(example);
        EXPECT_EQ(FieldsJson(r.basic, BasicResultFields()), golden.at("basic"));
        Json pension = golden.at("pension");
        // The two panel flags are present in the golden pension object but not in
        // PensionResultFields. They are checked against PanelsOf and then erased before the list
        // is compared.
        EXPECT_EQ(pension.at("PartialPanelEnabled"), PanelsOf(r.pension).PartialPanelEnabled);
        EXPECT_EQ(pension.at("SpecialPanelEnabled"), PanelsOf(r.pension).SpecialPanelEnabled);
        pension.erase("PartialPanelEnabled");
        pension.erase("SpecialPanelEnabled");
        EXPECT_EQ(FieldsJson(r.pension, PensionResultFields()), pension);
    }
}

TEST(ResultFieldsTest, EachListNamesEveryFieldOnce) {
    ExpectDistinctFields(BasicResultFields());
    ExpectDistinctFields(PensionResultFields());
    ExpectDistinctFields(GroupAmountFields());
    ExpectDistinctFields(TallyMarkFields());
    ExpectDistinctFields(QualificationFields());
    ExpectDistinctFields(SeriesRowFields());
    ExpectDistinctFields(MonthlyTableRowFields());
    ExpectDistinctFields(ReceiptAvailabilityFields());
    ExpectDistinctFields(AveragePairFields());
    ExpectDistinctFields(SalaryPanelFields());
    ExpectDistinctFields(InServiceAgeFields());
}

}  // namespace
}  // namespace vernoa
