#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "navdb/geodesy.h"

namespace {

struct Pair {
  double lat1, lon1, lat2, lon2, d, b;
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Recent answers are remembered: asked again in another order, after thousands of other pairs
// and pairs that differ in one input only, every answer is the one first computed.
TEST(GeodesyMemo, RepeatedQuestionsGetTheirOwnAnswers) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> lat(-89.0, 89.0), lon(-180.0, 180.0);
  std::vector<Pair> pairs;
  for (int i = 0; i < 3000; ++i) {
    Pair p{lat(rng), lon(rng), lat(rng), lon(rng), 0, 0};
    pairs.push_back(p);
    // Neighbours that differ in a single input by one unit in the last place.
    Pair q = p;
    q.lon2 = std::nextafter(q.lon2, 200.0);
    pairs.push_back(q);
    Pair r = p;
    r.lat1 = std::nextafter(r.lat1, 100.0);
    pairs.push_back(r);
  }
  pairs.push_back({47.0, -122.0, 47.0, -122.0, 0, 0});
  pairs.push_back({NAN, 0.0, 1.0, 1.0, 0, 0});
  for (Pair& p : pairs) vyr::great_circle_dist_brg(p.lat1, p.lon1, p.lat2, p.lon2, p.d, p.b);
  std::shuffle(pairs.begin(), pairs.end(), rng);
  for (int round = 0; round < 2; ++round) {
    for (const Pair& p : pairs) {
      double d = -1, b = -1;
      vyr::great_circle_dist_brg(p.lat1, p.lon1, p.lat2, p.lon2, d, b);
      ASSERT_TRUE(same_bits(d, p.d) && same_bits(b, p.b)) << p.lat1 << " " << p.lon1 << " " << p.lat2 << " " << p.lon2;
    }
  }
  // One degree of latitude is 60 nm due north, whether asked first or again.
  double d = 0, b = 0;
  vyr::great_circle_dist_brg(10.0, 20.0, 11.0, 20.0, d, b);
  EXPECT_NEAR(d, 60.0, 1e-6);
  EXPECT_DOUBLE_EQ(b, 360.0);
  vyr::great_circle_dist_brg(11.0, 20.0, 10.0, 20.0, d, b);
  EXPECT_NEAR(b, 180.0, 1e-9);
}

}  // namespace
