#pragma once
// The p-quantile (0..1) of measured times, as the benchmarks' counters give
// it: the element at rank p * n of the sorted values; 0 for none.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench_support {

inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

}  // namespace bench_support
