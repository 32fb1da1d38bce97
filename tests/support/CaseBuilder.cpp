/*
 * Test helpers that turn date and month texts into core values, throwing std::invalid_argument on
 * text that does not parse, and a fluent CaseBuilder that fills one T_CASE_REC. Each setter writes
 * into the held record or appends to the period list and returns the builder, so calls chain in
 * any order. Build copies the record, recomputes its derived values and only then attaches the
 * periods.
 */
#include "tests/support/CaseBuilder.h"

#include <stdexcept>

namespace vernoa::test {

int M(const std::string& yearMonth) {
    const auto m = ParseMonthText(yearMonth);
    if (!m) {
        throw std::invalid_argument("not a month: " + yearMonth);
    }
    return *m;
}

Date D(const std::string& isoDate) {
    const auto d = ParseIsoDate(isoDate);
    if (!d) {
        throw std::invalid_argument("not a date: " + isoDate);
    }
    return *d;
}

// Texts are parsed as each setter runs, so a malformed date throws here rather than in Build.
CaseBuilder& CaseBuilder::Born(const std::string& isoDate) {
    rec_.person.BIRTH = D(isoDate);
    return *this;
}

CaseBuilder& CaseBuilder::Male() {
    rec_.person.SEX = true;
    return *this;
}

CaseBuilder& CaseBuilder::Female() {
    rec_.person.SEX = false;
    return *this;
}

CaseBuilder& CaseBuilder::Married(const std::string& spouseBirth, const std::string& marriage) {
    rec_.person.HAIGUSYA = true;
    rec_.person.HAI_BIRTH = D(spouseBirth);
    rec_.person.MARIDE = D(marriage);
    return *this;
}

CaseBuilder& CaseBuilder::Okinawa(const std::string& from, const std::string& to) {
    rec_.person.OKINAWA = true;
    rec_.person.S_OKINAWA = D(from);
    rec_.person.E_OKINAWA = D(to);
    return *this;
}

CaseBuilder& CaseBuilder::RetiresAtFiscalYearEnd() {
    rec_.contact.KYOSAI_TEINEN_FlG = KyosaiTeinen::FiscalYearEnd;
    return *this;
}

// Each call appends another dependant in call order, with this birth date and zero or false in the
// other four members.
CaseBuilder& CaseBuilder::Child(const std::string& birth) {
    rec_.dependants.push_back({0, 0, D(birth), false, 0});
    return *this;
}

CaseBuilder& CaseBuilder::Period(const std::string& from, const std::string& to,
                                 const std::string& type, const std::string& bikou) {
    periods_.push_back({M(to), M(from), M(to), type, bikou});
    return *this;
}

// Build works on a copy, so the builder is left unchanged and can build again.
T_CASE_REC CaseBuilder::Build() const {
    T_CASE_REC rec = rec_;
    rec.RecomputeDerived();
    rec.SetPeriods(periods_);
    return rec;
}

CaseFile LoadExample(const std::string& name) {
    return ReadCaseFile(std::string(VERNOA_EXAMPLES_DIR) + "/" + name);
}

}  // namespace vernoa::test
