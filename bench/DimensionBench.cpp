// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing search: one candidate through the judge, and the default square search.
#include <benchmark/benchmark.h>

#include "checks/CDimensionador.h"
#include "checks/CEvaluadorZapata.h"

namespace talvero {
namespace {

// The default pedestal, soil and cover with P_1=57 t and MM_1=3 t·m.
CDatosDimension DatosPorDefecto() {
  CDatosDimension datos;
  datos.matHipNMV(1, 1) = -570;
  datos.matHipNMV(1, 2) = -30;
  datos.evaluaFlexibles = false;  // as the default search judges them
  return datos;
}

// Candidates around the proposal, complying and not, in turn, each judged by `juzga`; with
// argument 1 the loads also bend the footing about x (MT_1=1 t·m) and every bar line is tried
// on the problem.
template <typename Juzga>
void Candidatos(benchmark::State& estado, Juzga juzga) {
  CDatosDimension datos = DatosPorDefecto();
  if (estado.range(0) == 1) datos.matHipNMV(1, CProbZap::kColMT) = -10;
  CEvaluadorZapata evaluador(datos);
  const float lados[] = {1.6f, 1.75f, 1.8f, 2.0f, 2.5f};
  const float cantos[] = {0.3f, 0.35f, 0.5f, 0.8f};
  std::size_t i = 0;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(juzga(evaluador, lados[i % 5], cantos[i % 4]));
    ++i;
  }
}

// The whole judgement, with the pair of bar lines that fails least.
void BM_EvaluaCandidato(benchmark::State& estado) {
  Candidatos(estado, [](CEvaluadorZapata& e, float a, float h) { return e.Evalua(a, a, h); });
}
BENCHMARK(BM_EvaluaCandidato)->Arg(0)->Arg(1);

// The same candidates as the search's grid asks for them: only whether they comply.
void BM_EvaluaSiCumple(benchmark::State& estado) {
  Candidatos(estado,
             [](CEvaluadorZapata& e, float a, float h) { return e.EvaluaSiCumple(a, a, h); });
}
BENCHMARK(BM_EvaluaSiCumple)->Arg(0)->Arg(1);

// The search with P_G=800 kN and P_Q=450 kN by type, combined by EN 1990 (6.10).
void BM_DimensionaCargasTipo(benchmark::State& estado) {
  CDatosDimension datos;
  datos.acciones.casos[Indice(TipoAccion::G)][ComponenteCarga::N] = 800;
  datos.acciones.casos[Indice(TipoAccion::Q)][ComponenteCarga::N] = 450;
  COpcionesDimension opciones;
  opciones.ladoMinA = opciones.ladoMinB = 0.4;
  for (auto _ : estado) {
    CEvaluadorZapata evaluador(datos);
    benchmark::DoNotOptimize(CDimensionador::Busca(evaluador, opciones));
  }
}
BENCHMARK(BM_DimensionaCargasTipo)->Unit(benchmark::kMillisecond);

void BM_DimensionaPorDefecto(benchmark::State& estado) {
  COpcionesDimension opciones;
  opciones.ladoMinA = opciones.ladoMinB = 0.4;
  std::int64_t candidatos = 0;
  for (auto _ : estado) {
    CEvaluadorZapata evaluador(DatosPorDefecto());
    const CResultadoDimension r = CDimensionador::Busca(evaluador, opciones);
    candidatos = r.propuesta ? r.propuesta->candidatos : 0;
    benchmark::DoNotOptimize(r);
  }
  estado.counters["candidatos"] = static_cast<double>(candidatos);
}
BENCHMARK(BM_DimensionaPorDefecto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvero
