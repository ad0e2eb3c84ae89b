/*
 * Sorts record indices into one bucket per nation, then joins the buckets in list order.
 */
#include "tables/nation_order.h"

#include <unordered_map>

namespace tables {

std::vector<std::size_t> nationOrder(const std::vector<std::string_view>& nations,
                                     const std::vector<std::string>& nationList) {
  std::unordered_map<std::string_view, std::size_t> bucketOf;
  // A repeated nation adds no entry, so the numbers stay without gaps: A, B, A gives A 0 and B 1,
  // and two buckets are enough.
  for (const std::string& nation : nationList) bucketOf.try_emplace(nation, bucketOf.size());
  std::vector<std::vector<std::size_t>> buckets(bucketOf.size());
  for (std::size_t i = 0; i < nations.size(); ++i) {
    auto found = bucketOf.find(nations[i]);
    if (found != bucketOf.end()) buckets[found->second].push_back(i);
  }
  std::vector<std::size_t> order;
  // A nation listed twice lists its records twice, as walking the list would.
  for (const std::string& nation : nationList) {
    const auto& bucket = buckets[bucketOf.at(nation)];
    order.insert(order.end(), bucket.begin(), bucket.end());
  }
  return order;
}

}  // namespace tables
