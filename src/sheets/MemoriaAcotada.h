// SPDX-License-Identifier: GPL-3.0-or-later
// The last results of a function of its input alone, for the few inputs a search asks for again
// candidate after candidate.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace talvero {

// At most `N` results, all dropped once full. A result is returned by value: a later call may drop
// the one kept. Kept `thread_local` by its users, since the buildings' footings are judged on
// several threads at once.
template <typename Clave, typename Valor, std::size_t N>
class CMemoriaAcotada {
 public:
  template <typename Calcula>
  Valor Busca(const Clave& clave, Calcula&& calcula) {
    for (const auto& [k, v] : entradas_)
      if (k == clave) return v;
    if (entradas_.size() >= N) entradas_.clear();
    entradas_.emplace_back(clave, calcula());
    return entradas_.back().second;
  }

 private:
  std::vector<std::pair<Clave, Valor>> entradas_;
};

}  // namespace talvero
