#include "wheel/best_known.h"

namespace nmx::wheel {

namespace {

// The sources, as they name the values.
constexpr const char* kCrc =
    "CRC Handbook of Combinatorial Designs (1996), p. 263, table of C(v,k,k-1) (OEIS A066010)";
constexpr const char* kCrcRange =
    "CRC Handbook of Combinatorial Designs (1996), p. 263: C(11,6,5) in 96..100 (OEIS A066010)";
constexpr const char* kSteiner = "a Steiner system: every t-subset in exactly one bet";
constexpr const char* kDenniston =
    "a Steiner system: S(5,6,24), S(5,7,28) and their derived designs, R. H. F. Denniston, Some "
    "new 5-designs, Bull. London Math. Soc. 8 (1976)";
constexpr const char* kGpp =
    "D. M. Gordon, O. Patashnik, J. Petro, Minimum (12,6,3) covers, Ars Combinatoria";
constexpr const char* kSchoenheim =
    "the Schoenheim bound, reached: ceil(v/k ceil((v-1)/(k-1) ...)) bets, no design has fewer";
constexpr const char* kOneMatch =
    "one match: the bets must hold v - m + 1 numbers, ceil((v - m + 1) / k) bets";
constexpr const char* kOneBet = "one bet: k + m - v >= t numbers of any bet are drawn";
constexpr const char* kTwoHalves =
    "two disjoint bets: one holds half of the drawn numbers; one bet leaves m numbers outside";

// Three values from one forum post, whose C(v,k,t,m) is our L(v,k,m,t).
constexpr const char* kFairbrother27 =
    "L(27,6,4,3) <= 86: C. Fairbrother, lottoposter.com forum, 2007, \"Cover or Wheel with "
    "Guarantee C(49,6,3,6,1)=163\": his C(27,6,3,4), with C(22,6,3) = 77 the 163";
constexpr const char* kFairbrother22 =
    "L(22,6,6,3) <= 15: C. Fairbrother, lottoposter.com forum, 2007, \"Cover or Wheel with "
    "Guarantee C(49,6,3,6,1)=163\": his C(22,6,3,6)";
constexpr const char* kLotto49 =
    "L(49,6,6,3) <= 163: C. Fairbrother, lottoposter.com forum, 2007, \"Cover or Wheel with "
    "Guarantee C(49,6,3,6,1)=163\": C(22,6,3) = 77 and his C(27,6,3,4) = 86";

// Upper bounds of the La Jolla Covering Repository (D. M. Gordon), as quoted where it could be
// read.
constexpr const char* kLjcrRecords =
    "La Jolla Covering Repository, data on Zenodo (doi 10.5281/zenodo.19735294), as quoted in "
    "discoveryathome/covering-design, data/records.json (archive_upper_bound)";
constexpr const char* kLjcr30_6_3 =
    "La Jolla Covering Repository, C(30,6,3) = 225, as quoted in the notes \"How we found it\" of "
    "a V3R1T4S covering-designs-record run, 2026-10-20 (an orbit cover under A6 only tied it)";
constexpr const char* kLjcr5_3 =
    "La Jolla Covering Repository, coverings/coverdata.json and Zenodo v1.2, as quoted in the "
    "V3R1T4S claim \"C(29,5,3) <= 399\" (2026-10-19): C(28,5,3) 359, C(29,5,3) 413, C(30,5,3) 459";

constexpr const char* kLjcrSnapshot =
    "La Jolla Covering Repository, final snapshot (March 2026, Zenodo doi "
    "10.5281/zenodo.10779736), "
    "as quoted in the README of the project \"covers: beating covering-design records\"";

constexpr const char* kLjcrReport =
    "La Jolla Covering Repository designs, Zenodo doi 10.5281/zenodo.19735294 (2026-04-24), as "
    "counted in the report \"Covere complete mai mici\" (2026-10-15)";
constexpr const char* kLjcr17_6_4 =
    "La Jolla Covering Repository table entry v=17 k=6 t=4 (coveringrepository.com): 188, Bluskov "
    "and Hamalainen, JCD 1998, as quoted in notes deriving covers from that witness (2026-10-03)";
constexpr const char* kLjcr24_6_4 =
    "La Jolla Covering Repository, C(24,6,4) = 784 (lower bound 720), as quoted in the notes of a "
    "covering-records project (2026-08)";

constexpr BestKnown kTable[] = {
    {{6, 5, 4, 4}, 5, true, kCrc},
    {{7, 5, 4, 4}, 9, true, kCrc},
    {{8, 5, 4, 4}, 20, true, kCrc},
    {{9, 5, 4, 4}, 30, true, kCrc},
    {{10, 5, 4, 4}, 51, true, kCrc},
    {{11, 5, 4, 4}, 66, true, kSteiner},
    {{12, 5, 4, 4}, 113, true, kCrc},
    {{7, 6, 5, 5}, 6, true, kCrc},
    {{8, 6, 5, 5}, 12, true, kCrc},
    {{9, 6, 5, 5}, 30, true, kCrc},
    {{10, 6, 5, 5}, 50, true, kCrc},
    {{11, 6, 5, 5}, 100, false, kCrcRange},
    {{12, 6, 5, 5}, 132, true, kSteiner},
    {{13, 6, 5, 5}, 245, true, kCrc},
    {{24, 6, 5, 5}, 7084, true, kDenniston},
    {{23, 5, 4, 4}, 1771, true, kDenniston},
    {{27, 6, 4, 4}, 1170, true, kDenniston},
    {{26, 5, 3, 3}, 260, true, kDenniston},
    {{12, 6, 3, 3}, 15, true, kGpp},
    {{22, 6, 3, 3}, 77, true, kSteiner},
    {{26, 6, 3, 3}, 130, true, kSteiner},
    {{17, 5, 3, 3}, 68, true, kSteiner},
    {{23, 6, 3, 3}, 104, true, kSchoenheim},
    {{27, 6, 3, 3}, 167, true, kSchoenheim},
    {{18, 5, 3, 3}, 94, true, kSchoenheim},
    {{26, 5, 2, 2}, 37, true, kSchoenheim},
    {{21, 5, 2, 2}, 21, true, kSteiner},
    {{25, 5, 2, 2}, 30, true, kSteiner},
    {{30, 5, 1, 1}, 6, true, kOneMatch},
    {{30, 6, 1, 1}, 5, true, kOneMatch},
    {{30, 5, 5, 1}, 6, true, kOneMatch},
    {{30, 6, 6, 1}, 5, true, kOneMatch},
    {{20, 6, 3, 1}, 3, true, kOneMatch},
    {{9, 6, 6, 3}, 1, true, kOneBet},
    {{8, 5, 5, 2}, 1, true, kOneBet},
    {{12, 6, 6, 3}, 2, true, kTwoHalves},
    {{10, 5, 5, 3}, 2, true, kTwoHalves},
    {{27, 6, 4, 3}, 86, false, kFairbrother27},
    {{22, 6, 6, 3}, 15, false, kFairbrother22},
    {{49, 6, 6, 3}, 163, false, kLotto49},
    {{14, 5, 3, 3}, 43, false, kLjcrRecords},
    {{15, 5, 3, 3}, 55, false, kLjcrRecords},
    {{16, 5, 3, 3}, 65, false, kLjcrRecords},
    {{13, 6, 3, 3}, 21, false, kLjcrRecords},
    {{28, 5, 3, 3}, 359, false, kLjcr5_3},
    {{29, 5, 3, 3}, 413, false, kLjcr5_3},
    {{30, 5, 3, 3}, 459, false, kLjcr5_3},
    {{30, 6, 3, 3}, 225, false, kLjcr30_6_3},
    {{15, 6, 4, 4}, 117, false, kLjcrSnapshot},
    {{18, 6, 4, 4}, 236, false, kLjcrSnapshot},
    {{20, 5, 3, 3}, 133, false, kLjcrSnapshot},
    {{25, 5, 3, 3}, 256, false, kLjcrSnapshot},
    {{14, 5, 4, 4}, 229, false, kLjcrReport},
    {{14, 6, 4, 4}, 80, false, kLjcrReport},
    {{14, 6, 5, 5}, 371, false, kLjcrReport},
    {{15, 5, 4, 4}, 294, false, kLjcrReport},
    {{15, 6, 5, 5}, 578, false, kLjcrReport},
    {{16, 5, 4, 4}, 404, false, kLjcrReport},
    {{16, 6, 4, 4}, 152, false, kLjcrReport},
    {{16, 6, 5, 5}, 808, false, kLjcrReport},
    {{17, 6, 4, 4}, 188, false, kLjcr17_6_4},
    {{24, 6, 4, 4}, 784, false, kLjcr24_6_4},
};

}  // namespace

std::span<const BestKnown> best_known_sizes() {
  return kTable;
}

}  // namespace nmx::wheel
