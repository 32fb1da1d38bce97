#pragma once

#include <vector>

#include "core/CaseRecord.h"

namespace vernoa {

// What a calculation reads of a case: its blocks and lists, read-only, without the state a
// session keeps on the record (the unsaved-changes flag, the choices as loaded, the spouse case's
// names). A record converts to a view of itself, which lives no longer than the record.
class CaseView {
public:
    CaseView(const T_CASE_REC& rec)  // implicit: every record is a case to compute
        : person(rec.person),
          contact(rec.contact),
          dependants(rec.dependants),
          averages(rec.averages),
          settings(rec.settings),
          partner(rec.partner),
          derived_(rec.Derived()),
          periods_(rec.Periods()),
          remunerations_(rec.Remunerations()) {}

    const T_JNJR99_REC& person;
    const T_JNJR97_REC& contact;
    const std::vector<T_JNJR95_REC>& dependants;
    const T_JNJR96_REC& averages;
    const T_JNJR980_REC& settings;
    const PartnerFigures& partner;  // what the spouse case stored

    const CaseDerived& Derived() const { return derived_; }
    // In list order, gap entries included.
    const std::vector<T_JNJR03_REC>& Periods() const { return periods_; }
    const std::vector<T_JNJR32_REC>& Remunerations() const { return remunerations_; }

private:
    const CaseDerived& derived_;
    const std::vector<T_JNJR03_REC>& periods_;
    const std::vector<T_JNJR32_REC>& remunerations_;
};

}  // namespace vernoa
