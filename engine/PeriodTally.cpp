/*
 * Sorts a person's pension-scheme periods into the month counters of PeriodTally. TallyPeriods
 * builds a TallyWalk, which first works out the months the person reaches 20, 35, 40 and 60. It
 * then walks the periods in order and dispatches each one by its scheme code to a handler. Each
 * handler clips the months to age and era boundaries and adds them to counters. Finish then
 * applies the removals that need every period's totals. Mutual-aid periods fill both total and
 * per-association counters, the latter taken from the change in the totals. TallySlots exposes
 * every counter by name, and TallyInput::Of gathers the walk's inputs from a case.
 */
#include "engine/PeriodTally.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/SchemeCodes.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

namespace {

using namespace statutory;

// Months first..last, both included; 0 when last is before first.
double Span(int first, int last) {
    // MonthsInRange takes the later month first.
    return MonthsInRange(last, first);
}

// Third-kind months of first..last, weighted by era.
double WeightedSpan(int first, int last) {
    // Months up to 1986/3 are weighted by kKind3WeightTo1986, months from 1986/4 to 1991/3 by
    // kKind3Weight1986To1991, and months from 1991/4 count plainly. A part that the period misses
    // adds 0, so a period wholly after 1991/3 counts as its plain span.
    return Span(first, std::min(last, kMonth1986_03)) * kKind3WeightTo1986 +
           Span(std::max(first, kMonth1986_04), std::min(last, kMonth1991_03)) *
               kKind3Weight1986To1991 +
           Span(std::max(first, kMonth1991_04), last);
}

int StartClass(int firstMonth) {
    // A first month up to 2001/12 gives class 0. A later one gives its year's distance from
    // kStartClassFirstYear plus 1, so a start in kStartClassFirstYear itself gives class 1, with
    // the class capped at kStartClassLast.
    if (firstMonth <= kMonth2001_12) {
        return 0;
    }
    return std::min(YearOfMonthNumber(firstMonth) - kStartClassFirstYear + 1, kStartClassLast);
}

// An association's slots: its mutual-aid months before and from 2003/4 and its months the
// pre-1961 rule may take out.
struct AssociationSlots {
    int scheme;
    double PeriodTally::*pre2003;
    double PeriodTally::*post2003;
    double PeriodTally::*pre1961;
};
// Ties each mutual-aid scheme to its per-association counters so Kyosai and Finish can reach them
// through member pointers.
constexpr AssociationSlots kAssociations[] = {
    {Scheme::KyosaiNational, &PeriodTally::KyosaiNational, &PeriodTally::KyosaiNationalPost2003,
     &PeriodTally::KyosaiNationalPre1961},
    {Scheme::KyosaiLocal, &PeriodTally::KyosaiLocal, &PeriodTally::KyosaiLocalPost2003,
     &PeriodTally::KyosaiLocalPre1961},
    {Scheme::KyosaiPrivate, &PeriodTally::KyosaiPrivate, &PeriodTally::KyosaiPrivatePost2003,
     &PeriodTally::KyosaiPrivatePre1961},
    {Scheme::KyosaiAgri, &PeriodTally::KyosaiAgri, &PeriodTally::KyosaiAgriPost2003,
     &PeriodTally::KyosaiAgriPre1961},
};

const AssociationSlots& AssociationOf(int scheme) {
    for (const AssociationSlots& a : kAssociations) {
        if (a.scheme == scheme) {
            return a;
        }
    }
    // A scheme not in the table falls back to the last entry; Kyosai only calls this for the four
    // mutual-aid schemes.
    return kAssociations[std::size(kAssociations) - 1];
}

class TallyWalk {
public:
    // All age months derive from the birth month; cut_ is the month before age 60, the last month
    // most counters take.
    TallyWalk(const TallyInput& in)
        : in_(in),
          age20_(MonthReachingAge(in.ageMonth, 20)),
          age35_(MonthReachingAge(in.ageMonth, 35)),
          age40_(MonthReachingAge(in.ageMonth, 40)),
          age60_(MonthReachingAge(in.ageMonth, 60)),
          cut_(age60_ - 1) {}

    PeriodTally Run(int limit) {
        for (const T_JNJR03_REC& p : *in_.periods) {
            // A limit of 0 means no limit. Otherwise the first period starting after the limit
            // ends the walk, and a period running past it is cut at the limit.
            if (limit != 0 && p.sYMD > limit) {
                break;
            }
            Period(CodeNumber(p.TYPE), CodeNumber(p.BIKOU), p.sYMD,
                   limit != 0 ? std::min(p.eYMD, limit) : p.eYMD);
        }
        // Finish runs once, after every period, because its removals and the twenty-year test need
        // the full totals.
        Finish();
        return t_;
    }

private:
    void Period(int scheme, int cls, int s, int e) {
        // Scheme codes not listed are ignored. National first-kind and voluntary periods start no
        // earlier than 1961/4. Overseas, student and foreign-resident periods add only aggregated
        // months from age 20 and 1961/4 to their own end bounds. The left-behind case adds full
        // exemption before 2009.
        switch (scheme) {
            case Scheme::Nat1:
                Nat1(cls, std::max(s, kMonth1961_04), e);
                break;
            case Scheme::Nat3:
            case Scheme::DependentSpouse:
                Spouse(cls, s, e);
                break;
            case Scheme::Voluntary:
                Voluntary(cls, std::max(s, kMonth1961_04), e);
                break;
            case Scheme::Kosei:
            case Scheme::KoseiKind4:
                Kosei(scheme, cls, s, e);
                break;
            case Scheme::KoseiMiner:
            case Scheme::Mariner:
            case Scheme::MarinerVoluntary:
                ThirdKind(scheme, cls, s, e);
                break;
            case Scheme::KyosaiNational:
            case Scheme::KyosaiLocal:
            case Scheme::KyosaiPrivate:
            case Scheme::KyosaiAgri:
                Kyosai(scheme, cls, s, e);
                break;
            case Scheme::Overseas:
                t_.Kara += Span(From20And1961(s), std::min({e, cut_, kMonth1986_03}));
                break;
            case Scheme::Student:
                t_.Kara += Span(From20And1961(s), std::min(e, kMonth1991_03));
                break;
            case Scheme::ForeignResident:
                t_.Kara += Span(From20And1961(s), std::min({e, cut_, kMonth1981_12}));
                break;
            case Scheme::ChinaLeftBehind:
                t_.ExemptFullPre2009 += Span(From20And1961(s), std::min(e, cut_));
                break;
            case Scheme::Gap:
                Gap(s, e);
                break;
            default:
                break;
        }
    }

    int From20And1961(int s) const { return std::max({s, age20_, kMonth1961_04}); }

    void SetPaidFlags(int e) {
        // Once set, a flag stays true.
        t_.After1986 = t_.After1986 || e > kMonth1986_03;
        t_.After1961 = t_.After1961 || e >= kMonth1961_04;
    }

    // Adds the months first..last split at 2009/4 into the two slots of an exemption class.
    static void SplitAt2009(int s, int e, double& pre, double& post) {
        // For example, a period from 2008/10 to 2009/6 adds 6 months before and 3 from 2009/4.
        pre += Span(s, std::min(e, kMonth2009_04 - 1));
        post += Span(std::max(s, kMonth2009_04), e);
    }

    void Nat1(int cls, int s, int e) {
        // No age cut applies here. Both paid classes count as paid, the fuka class also counts
        // fuka months, and only the paid classes set the flags.
        const double n = Span(s, e);
        switch (cls) {
            case Nat1Class::Paid:
            case Nat1Class::PaidFuka:
                t_.Nat1Paid += n;
                if (cls == Nat1Class::PaidFuka) {
                    t_.FukaMonths += n;
                }
                SetPaidFlags(e);
                break;
            case Nat1Class::ExemptFull:
                SplitAt2009(s, e, t_.ExemptFullPre2009, t_.ExemptFullPost2009);
                break;
            case Nat1Class::Unpaid:
                t_.Unpaid += n;
                break;
            case Nat1Class::ExemptHalf:
                SplitAt2009(s, e, t_.ExemptHalfPre2009, t_.ExemptHalfPost2009);
                break;
            case Nat1Class::Exempt3Q:
                SplitAt2009(s, e, t_.Exempt3QPre2009, t_.Exempt3QPost2009);
                break;
            case Nat1Class::Exempt1Q:
                SplitAt2009(s, e, t_.Exempt1QPre2009, t_.Exempt1QPost2009);
                break;
            default:
                break;
        }
    }

    void Spouse(int cls, int s, int e) {
        // Counting starts from age 20 and 1961/4, and for the derived class from the marriage
        // month, and it ends the month before 60. Months from 1986/4 are third-category and set
        // both flags, while earlier months are aggregated.
        s = From20And1961(s);
        if (cls == CodeNumber(kSpouseDerivedClass)) {
            s = std::max(s, in_.marriageMonth);
        }
        e = std::min(e, cut_);
        const double nat3 = Span(std::max(s, kMonth1986_04), e);
        if (nat3 > 0) {
            t_.Nat3 += nat3;
            t_.After1986 = true;
            t_.After1961 = true;
        }
        t_.Kara += Span(s, std::min(e, kMonth1986_03));
    }

    void Voluntary(int cls, int s, int e) {
        // Every month counts, with no cut at 60.
        const double n = Span(s, e);
        t_.Voluntary += n;
        SetPaidFlags(e);
        if (cls == VoluntaryClass::PaidFuka) {
            t_.FukaMonths += n;
        }
    }

    // Months from age 60 on are aggregated months; returns the period's last month cut at the
    // month before age 60.
    int CutAtSixty(int s, int e) {
        // The months from 60 on become aggregated months here. Kosei, ThirdKind and
        // AddKyosaiMonths still pass e, not the cut, to the before- and from-2003 counters, so
        // those counters include these months too.
        t_.Kara += Span(std::max(s, age60_), e);
        return std::min(e, cut_);
    }

    // Withdrawal allowance received: the months from age 20 and 1961/4 to the cut only count as
    // aggregated months.
    void WithdrawnMonths(int s, int ecut) {
        const double n = Span(From20And1961(s), ecut);
        t_.Kara += n;
        t_.DattaiKara += n;
    }

    // Category-2 months of an employees' pension period: before age 20 and before 1961/4
    // aggregated, the rest counted; a period cut before 1961/4 also feeds KoseiPre1961.
    void KoseiCategory2(int s, int ecut) {
        // Take a person reaching 20 in 1958/5 with a period from 1957/1 cut at 1963/12. The 16
        // months before 20 and the 35 months from 1958/5 to 1961/3 are aggregated, and the 33
        // months from 1961/4 count as Nat2Kosei. KoseiPre1961 gains nothing because the cut
        // reaches 1961/4.
        t_.Kara += Span(s, std::min(ecut, age20_ - 1));
        const int from = std::max(s, age20_);
        if (from < kMonth1961_04) {
            t_.Kara += Span(from, std::min(ecut, kMonth1961_03));
            t_.Nat2Kosei += Span(kMonth1961_04, ecut);
            if (ecut < kMonth1961_04) {
                t_.KoseiPre1961 += Span(from, ecut);
            }
        } else {
            t_.Nat2Kosei += Span(from, ecut);
        }
    }

    void Kosei(int scheme, int cls, int s, int e) {
        // A withdrawal allowance on a plain employees' pension period counts only when the period
        // ends before 1986/4, and it adds nothing else. Other periods count middle-aged months
        // from 40 for men and 35 otherwise, only when the cut reaches that age, up to e.
        const int ecut = CutAtSixty(s, e);
        if (scheme == Scheme::Kosei && cls == KoseiClass::WithdrawalAllowance) {
            if (e < kMonth1986_04) {
                WithdrawnMonths(s, ecut);
            }
        } else {
            KoseiCategory2(s, ecut);
            t_.KoseiPre2003 += Span(s, std::min(e, kMonth2003_04 - 1));
            t_.KoseiPost2003 += Span(std::max(s, kMonth2003_04), e);
            const int chukoreiFrom = in_.male ? age40_ : age35_;
            if (ecut >= chukoreiFrom) {
                const double n = Span(std::max(s, chukoreiFrom), e);
                t_.Chukorei += n;
                if (scheme == Scheme::KoseiKind4) {
                    t_.ChukoreiVoluntary += n;
                }
            }
            SetPaidFlags(e);
        }
        // Every period, withdrawal ones included, can lower the start class, so the earliest class
        // wins.
        t_.KoseiStartClass = std::min(t_.KoseiStartClass, StartClass(s));
    }

    void ThirdKind(int scheme, int cls, int s, int e) {
        // Third-kind counts before 2003/4, from 35 and from 40 are weighted by era, and the
        // from-40 count has no split by sex. Voluntary mariners also get unweighted voluntary
        // counts. The war-time, 1954 mine and fisherman counters below apply to withdrawal periods
        // too.
        const int ecut = CutAtSixty(s, e);
        if ((scheme == Scheme::KoseiMiner && cls == KoseiClass::WithdrawalAllowance) ||
            (scheme == Scheme::Mariner && cls == MarinerClass::WithdrawalAllowance)) {
            WithdrawnMonths(s, ecut);
        } else {
            KoseiCategory2(s, ecut);
            t_.KoseiPre2003 += WeightedSpan(s, std::min(e, kMonth2003_04 - 1));
            t_.KoseiPost2003 += Span(std::max(s, kMonth2003_04), e);
            const bool voluntary = scheme == Scheme::MarinerVoluntary;
            t_.Kind3From35 += WeightedSpan(std::max(s, age35_), e);
            t_.Chukorei += WeightedSpan(std::max(s, age40_), e);
            if (voluntary) {
                t_.Kind3From35Voluntary += Span(std::max(s, age35_), e);
                t_.ChukoreiVoluntary += Span(std::max(s, age40_), e);
            }
            t_.Kind3Actual += Span(s, e);
            SetPaidFlags(e);
        }
        WarTimeAdditions(scheme, cls, s, e);
        // A miner period covering 1954/5 counts all its months.
        if (scheme == Scheme::KoseiMiner && s <= kMonth1954_05 && e > kMonth1954_04) {
            t_.Mine1954 += Span(s, e);
        }
        if (scheme == Scheme::Mariner) {
            t_.FishermanActual += Span(s, std::min(e, kMonth1986_04));
        }
        t_.KoseiStartClass = std::min(t_.KoseiStartClass,
                                      std::min(StartClass(s), kStartClassLastThirdKindOrMutualAid));
    }

    void WarTimeAdditions(int scheme, int cls, int s, int e) {
        // These add extra months to KoseiPre2003. Miners get the months from 1944/1 to 1945/8 at
        // the small weight. Pacific mariners get 1941/12 to 1943/12 at the small weight plus
        // 1944/1 to 1946/3 at the Pacific weight. Japan Sea mariners get 1944/1 to 1946/3 at their
        // weight, and other classes get nothing.
        const double warTime = Span(std::max(s, kMonth1944_01), std::min(e, kMonth1946_03));
        if (scheme == Scheme::KoseiMiner) {
            t_.KoseiPre2003 +=
                Span(std::max(s, kMonth1944_01), std::min(e, kMonth1945_08)) * kWarTimeWeightSmall;
        } else if (scheme == Scheme::Mariner && cls == MarinerClass::WarTimePacific) {
            t_.KoseiPre2003 +=
                Span(std::max(s, kMonth1941_12), std::min(e, kMonth1943_12)) * kWarTimeWeightSmall +
                warTime * kWarTimeWeightPacific;
        } else if (scheme == Scheme::Mariner && cls == MarinerClass::WarTimeJapanSea) {
            t_.KoseiPre2003 += warTime * kWarTimeWeightJapanSea;
        }
    }

    // Adds the mutual-aid months of s..e, split at 2003/4 when the cut reaches it.
    void AddKyosaiMonths(int s, int e, int ecut, bool weighted) {
        const auto count = [weighted](int a, int b) {
            return weighted ? WeightedSpan(a, b) : Span(a, b);
        };
        // When the cut stays before 2003/4, the whole period to e goes to the before-2003 counter,
        // even if e lies after 2003/4.
        if (ecut >= kMonth2003_04) {
            t_.KyosaiPre2003 += count(s, std::min(e, kMonth2003_04 - 1));
            t_.KyosaiPost2003 += count(std::max(s, kMonth2003_04), e);
        } else {
            t_.KyosaiPre2003 += count(s, e);
        }
    }

    void KyosaiMembership(int s, int e, int ecut, bool weighted) {
        const auto count = [weighted](int a, int b) {
            return weighted ? WeightedSpan(a, b) : Span(a, b);
        };
        // A membership cut before 1961/4 counts only as before 2003 and before 1961; Finish later
        // decides whether the pre-1961 part stays.
        if (ecut < kMonth1961_04) {
            const double n = count(s, e);
            t_.KyosaiPre2003 += n;
            t_.KyosaiPre1961 += n;
            return;
        }
        // Months before the later of age 20 and 1961/4 are aggregated; the rest, up to the cut,
        // count as Nat2Kyosai.
        const int counted = std::max({s, age20_, kMonth1961_04});
        t_.Kara += count(s, std::min(ecut, counted - 1));
        t_.Nat2Kyosai += count(counted, ecut);
        AddKyosaiMonths(s, e, ecut, weighted);
    }

    void Kyosai(int scheme, int cls, int s, int e) {
        const int ecut = CutAtSixty(s, e);
        // These snapshots let the per-association counters receive just this period's share of the
        // totals.
        const double before = t_.KyosaiPre2003;
        const double beforePost = t_.KyosaiPost2003;
        const double beforePre1961 = t_.KyosaiPre1961;
        const bool member = cls == KyosaiClass::Member || cls == KyosaiClass::Police;
        switch (cls) {
            case KyosaiClass::Member:
            case KyosaiClass::Police:
                KyosaiMembership(s, e, ecut, false);
                break;
            case KyosaiClass::Mariner:
                KyosaiMembership(s, e, ecut, true);
                break;
            // A received lump sum adds aggregated months from 20 to the cut and records the whole
            // period in KyosaiLumpSum; a withdrawal lump sum adds only the aggregated months.
            case KyosaiClass::LumpSumReceived:
                t_.Kara += Span(std::max(s, age20_), ecut);
                t_.KyosaiLumpSum += Span(s, e);
                break;
            case KyosaiClass::WithdrawalLumpSum:
                t_.Kara += Span(std::max(s, age20_), ecut);
                break;
            default:
                break;
        }
        // The flags are set for every mutual-aid class, lump-sum ones included.
        t_.After1986 = t_.After1986 || e > kMonth1986_03;
        t_.After1961 = t_.After1961 || e > kMonth1961_03;
        if (cls == KyosaiClass::Police) {
            t_.PoliceTotal += Span(s, e);
            t_.PolicePre1980 += Span(s, std::min(e, kMonth1979_12));
        }
        // Kyosai40 is set only for a national member starting by 1981/6 or a local member by
        // 1981/11, in a member or police class. The period must run to the month before 60 with
        // the cut at or after 40. It is assigned, not added, so a later qualifying period replaces
        // an earlier one.
        const bool earlyMember = (scheme == Scheme::KyosaiNational && s <= kMonth1981_06) ||
                                 (scheme == Scheme::KyosaiLocal && s <= kMonth1981_11);
        if (earlyMember && member && ecut == cut_ && ecut >= age40_) {
            t_.Kyosai40 = Span(std::max(s, age40_), ecut);
        }
        const AssociationSlots& a = AssociationOf(scheme);
        t_.*a.pre2003 += t_.KyosaiPre2003 - before;
        t_.*a.post2003 += t_.KyosaiPost2003 - beforePost;
        t_.*a.pre1961 += t_.KyosaiPre1961 - beforePre1961;
        t_.KyosaiStartClass = std::min(
            t_.KyosaiStartClass, std::min(StartClass(s), kStartClassLastThirdKindOrMutualAid));
    }

    // Okinawa residents' unentered months up to 1970/3 count as exempted months.
    void Gap(int s, int e) {
        // Only Okinawa residents count gap months. These run from the latest of the Okinawa start,
        // age 20 and 1961/4 to the earliest of the Okinawa end and 1970/3.
        if (!in_.okinawa) {
            return;
        }
        t_.ExemptFullPre2009 += Span(std::max({s, in_.okinawaStartMonth, age20_, kMonth1961_04}),
                                     std::min({e, in_.okinawaEndMonth, kMonth1970_03}));
    }

    void Finish() {
        // The removals are computed from the finished totals, so they must follow the walk.
        t_.Kara -= t_.DattaiRemoved() + t_.Pre1961Removed();
        // When pre-2003 mutual-aid months reach twenty years, the pre-1961 months stay in
        // KyosaiPre2003 and every pre-1961 counter is cleared. Otherwise the pre-1961 months are
        // taken out of KyosaiPre2003, while the per-association pre-2003 counters keep them.
        if (t_.KyosaiPre2003 >= kTwentyYears) {
            t_.KyosaiPre1961 = 0;
            for (const AssociationSlots& a : kAssociations) {
                t_.*a.pre1961 = 0;
            }
        } else {
            t_.KyosaiPre2003 -= t_.KyosaiPre1961;
        }
    }

    const TallyInput& in_;
    const int age20_;
    const int age35_;
    const int age40_;
    const int age60_;
    const int cut_;
    PeriodTally t_;
};

// Pairs each counter's name text with its member pointer.
#define SLOT(name)                \
    TallySlot {                   \
#name, &PeriodTally::name \
    }
// TallySlots returns the counters in this order.
constexpr TallySlot kSlots[] = {
    SLOT(Nat1Paid),
    SLOT(Nat2Kosei),
    SLOT(Nat2Kyosai),
    SLOT(Nat3),
    SLOT(Kara),
    SLOT(ExemptFullPre2009),
    SLOT(ExemptFullPost2009),
    SLOT(ExemptHalfPre2009),
    SLOT(ExemptHalfPost2009),
    SLOT(Exempt3QPre2009),
    SLOT(Exempt3QPost2009),
    SLOT(Exempt1QPre2009),
    SLOT(Exempt1QPost2009),
    SLOT(Unpaid),
    SLOT(Voluntary),
    SLOT(FukaMonths),
    SLOT(KoseiPre2003),
    SLOT(KoseiPost2003),
    SLOT(KyosaiPre2003),
    SLOT(KyosaiPost2003),
    SLOT(KyosaiNational),
    SLOT(KyosaiLocal),
    SLOT(KyosaiPrivate),
    SLOT(KyosaiAgri),
    SLOT(KyosaiNationalPost2003),
    SLOT(KyosaiLocalPost2003),
    SLOT(KyosaiPrivatePost2003),
    SLOT(KyosaiAgriPost2003),
    SLOT(Chukorei),
    SLOT(ChukoreiVoluntary),
    SLOT(Kind3From35),
    SLOT(Kind3From35Voluntary),
    SLOT(Kind3Actual),
    SLOT(FishermanActual),
    SLOT(Mine1954),
    SLOT(PoliceTotal),
    SLOT(PolicePre1980),
    SLOT(Kyosai40),
    SLOT(KyosaiLumpSum),
    SLOT(KyosaiPre1961),
    SLOT(DattaiKara),
    SLOT(KoseiPre1961),
};
#undef SLOT

}  // namespace

std::span<const TallySlot> TallySlots() {
    return kSlots;
}

TallyInput TallyInput::Of(const CaseView& rec) {
    const CaseDerived& d = rec.Derived();
    TallyInput in;
    // Keeps the address of rec's periods, so rec must outlive every walk over this input.
    in.periods = &rec.Periods();
    in.ageMonth = d.ageMonth;
    in.male = rec.person.SEX;
    in.marriageMonth = d.marriageMonth;
    in.okinawa = rec.person.OKINAWA;
    in.okinawaStartMonth = d.okinawaStartMonth;
    in.okinawaEndMonth = d.okinawaEndMonth;
    return in;
}

PeriodTally TallyPeriods(const TallyInput& input, int limit) {
    // Each call walks a fresh TallyWalk, so no counters carry over between calls.
    return TallyWalk(input).Run(limit);
}

int KyosaiYearEndMonths(int age60Month) {
    // Counts the months from the age-60 month through the following March. For example, February
    // gives 4 − 2 = 2, and May gives 16 − 5 = 11.
    const int month = MonthOfMonthNumber(age60Month);
    return month <= 3 ? 4 - month : 16 - month;
}

}  // namespace vernoa
