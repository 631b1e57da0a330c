// SPDX-License-Identifier: GPL-3.0-or-later
// A building's footings: sized in parallel, grouped into types, every member verified alone.
#include "checks/CObra.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "checks/CCalculoCombinaciones.h"
#include "checks/CEntradaComprobaciones.h"
#include "checks/Comprobaciones.h"
#include "checks/ResistenciaTerreno.h"
#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "loads/CElem2D.h"
#include "sheets/CFormMemoria.h"
#include "sheets/CHojaFrm.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"

namespace talvero {
namespace {

CDefControl Campo(const char* tag, const std::string& texto) {
  CDefControl c;
  c.nombre = tag;
  c.tag = tag;
  c.texto = texto;
  return c;
}

// Runs tarea(i) for every i < n on `hilos` threads, each index once; the calling thread tells
// `avance` how many are done. False when `avance` cancelled (some indices then never ran).
bool EnParalelo(std::size_t n, unsigned hilos, const std::function<void(std::size_t)>& tarea,
                const std::function<bool(std::size_t)>& avance) {
  std::atomic<std::size_t> siguiente{0}, hechos{0};
  std::atomic<bool> parar{false};
  std::mutex m;
  std::condition_variable cv;
  {
    std::vector<std::jthread> trabajadores;
    const unsigned num = static_cast<unsigned>(std::min<std::size_t>(std::max(1u, hilos), n));
    for (unsigned t = 0; t < num; ++t)
      trabajadores.emplace_back([&] {
        const CSilencioMensajes silencio;
        for (;;) {
          if (parar) return;
          const std::size_t i = siguiente++;
          if (i >= n) return;
          tarea(i);
          ++hechos;
          cv.notify_one();
        }
      });
    std::unique_lock bloqueo(m);
    while (hechos < n && !parar) {
      cv.wait_for(bloqueo, std::chrono::milliseconds(100), [&] { return hechos >= n; });
      if (avance && !avance(hechos)) parar = true;
    }
  }
  return !parar;
}

double Volumen(const CZapataObra& z) { return static_cast<double>(z.a) * z.b * z.h; }

// Whether a column loads the footing about x or along z too (then it needs bars across z).
bool DosEjes(const CPilarObra& p) {
  for (const CEsfuerzos& c : p.casos)
    if (c[ComponenteCarga::MT] != 0 || c[ComponenteCarga::VT] != 0) return true;
  const CMatriz& m = p.matHipNMV;
  if (m.Fin2() < CProbZap::kColVT) return false;
  for (int j = m.Ini1(); j <= m.Fin1(); ++j)
    if (m(j, CProbZap::kColMT) != 0 || m(j, CProbZap::kColVT) != 0) return true;
  return false;
}

// The sizing judge for a column loaded in both planes when no bar line across z is shared: each
// candidate first gets its bars along x chosen under the loads in the x-y plane alone (what fails
// there fails under both), then the same bars across z and its bars along x chosen again over
// them under all the loads.
class CEvaluadorDosLineas : public IEvaluadorCandidato {
 public:
  explicit CEvaluadorDosLineas(CDatosDimension datos) : datos_(std::move(datos)) {
    plano_ = datos_;
    for (int j = plano_.matHipNMV.Ini1(); j <= plano_.matHipNMV.Fin1(); ++j)
      plano_.matHipNMV(j, CProbZap::kColMT) = plano_.matHipNMV(j, CProbZap::kColVT) = 0;
    for (CEsfuerzos& c : plano_.acciones.casos) c[ComponenteCarga::MT] = c[ComponenteCarga::VT] = 0;
  }
  CEvaluacionCandidato Evalua(float a, float b, float h) override {
    return EvaluaDosLineas(a, b, h, false);
  }
  CEvaluacionCandidato EvaluaSiCumple(float a, float b, float h) override {
    return EvaluaDosLineas(a, b, h, true);
  }
  // The line across z of the last candidate.
  const std::string& RedoInfeZ() const { return redoInfeZ_; }

 private:
  CEvaluacionCandidato EvaluaDosLineas(float a, float b, float h, bool soloSiCumple) {
    redoInfeZ_.clear();
    CEvaluadorZapata primero(plano_);
    const CEvaluacionCandidato x =
        soloSiCumple ? primero.EvaluaSiCumple(a, b, h) : primero.Evalua(a, b, h);
    if (!x.valida || !x.cumple || x.redoInfe.empty()) return x;
    CDatosDimension d = datos_;
    d.redoInfeZ = x.redoInfe;
    CEvaluadorZapata segundo(std::move(d));
    redoInfeZ_ = x.redoInfe;
    return soloSiCumple ? segundo.EvaluaSiCumple(a, b, h) : segundo.Evalua(a, b, h);
  }

  CDatosDimension datos_, plano_;
  std::string redoInfeZ_;
};

// The judge behind the bounds (CCotasCandidato): what they surely refuse is reported refused
// without the judge, also where the search asks a full judgement (the neighbours).
class CEvaluadorAcotado : public CEvaluadorConCotas {
 public:
  CEvaluadorAcotado(IEvaluadorCandidato& juez, const CCotasCandidato& cotas, bool admiteFlexibles)
      : juez_(juez), cotas_(cotas), admiteFlexibles_(admiteFlexibles) {}
  CEvaluacionCandidato Evalua(float a, float b, float h) override {
    if (const std::optional<IdComprobacion> falla = cotas_.Descarta(a, b, h, admiteFlexibles_)) {
      CEvaluacionCandidato e;
      e.valida = true;
      e.rigida = *falla != IdComprobacion::Rigidez;
      e.falla = falla;
      return e;
    }
    return juez_.Evalua(a, b, h);
  }
  CEvaluacionCandidato EvaluaSiCumple(float a, float b, float h) override {
    if (cotas_.Descarta(a, b, h, admiteFlexibles_)) return Evalua(a, b, h);
    return juez_.EvaluaSiCumple(a, b, h);
  }

 protected:
  const CCotasCandidato& Cotas() const override { return cotas_; }

 private:
  IEvaluadorCandidato& juez_;
  const CCotasCandidato& cotas_;
  bool admiteFlexibles_;
};

// What a column gets in one candidate footing.
struct CEncaje {
  bool cumple = false;
  std::optional<IdComprobacion> gobierna;
  double aprovechamiento = 0;
};

}  // namespace

bool CPilarObra::HayCasos() const {
  return std::any_of(casos.begin(), casos.end(), [](const CEsfuerzos& c) { return !c.EsNulo(); });
}

CDatosDimension CObra::DatosPilar(const CDatosDimension& comun, const CPilarObra& pilar) {
  CDatosDimension d = comun;
  d.a_1 = pilar.a_1;
  d.b_1 = pilar.b_1;
  if (!pilar.h_4.empty()) d.h_4 = pilar.h_4;
  d.matHipNMV = pilar.matHipNMV;
  // A template's own load cases never stand for a column's.
  d.acciones.casos = pilar.casos;
  return d;
}

std::vector<CComprobacion> CObra::Comprueba(const CDatosDimension& comun, const CPilarObra& pilar,
                                            const CZapataObra& zapata, bool* rigida) {
  const CSilencioMensajes silencio;
  const CDatosDimension d = DatosPilar(comun, pilar);
  const auto m = [](float v) { return CEvaluadorZapata::TextoMedida(v); };
  CFormMemoria frm("frmZapata", "",
                   {Campo("a", m(zapata.a)), Campo("b", m(zapata.b)), Campo("h", m(zapata.h)),
                    Campo("h_4", d.h_4), Campo("a_1", d.a_1), Campo("b_1", d.b_1),
                    Campo("h_2", d.h_2), Campo("rec", d.rec)});
  CHojaFrm hoja;
  hoja.Ini(frm, false, "");
  if (d.acciones.HayCasos()) {
    CCalculoCombinaciones calculo;
    if (!calculo.Prepara(hoja, zapata.redoInfe, d.redoSupe, zapata.redoInfeZ, d.acciones,
                         d.parametros))
      return {};
    if (rigida != nullptr) *rigida = calculo.GetRigida();
    std::vector<CComprobacion> lista = calculo.Comprobaciones();
    AnyadeComprobacionesTerreno(lista, calculo.Terreno(d.terreno, d.parametros), d.terreno);
    return lista;
  }
  CProbZap prob;
  if (!prob.IniDesdeHoja(&hoja, d.matHipNMV, zapata.redoInfe, d.redoSupe, zapata.redoInfeZ))
    return {};
  const std::unique_ptr<CElem2D> elem = prob.TomaElemTerreno();
  const CEntradaComprobaciones e = CEntradaComprobaciones::DeProblema(prob, *elem);
  if (rigida != nullptr) *rigida = e.rigida;
  std::vector<CComprobacion> lista = ComprobacionesConVeredicto(e, d.parametros);
  AnyadeComprobacionesTerreno(lista, CalculaTerrenoProblema(prob, *elem, d.terreno, d.parametros),
                              d.terreno);
  return lista;
}

CCantidadesZapata CObra::Cantidades(const CZapataObra& z, const CDatosDimension& comun,
                                    const CPreciosObra& precios) {
  CCantidadesZapata c;
  const double recub = LeeNumeroSingle(comun.rec).value_or(0);
  const double terreno = std::max(0.0, static_cast<double>(LeeNumeroSingle(comun.h_2).value_or(0)));
  c.hormigon = Volumen(z);
  // Bars along x run the length a, bars along z the width b, each between the covers.
  int n = 0;
  double d = 0;
  if (CEntradaComprobaciones::LeeLineaBarras(z.redoInfe, n, d))
    c.acero += CEvaluadorZapata::PesoLinea(n, d, z.a, recub);
  if (CEntradaComprobaciones::LeeLineaBarras(z.redoInfeZ, n, d))
    c.acero += CEvaluadorZapata::PesoLinea(n, d, z.b, recub);
  c.excavacion = static_cast<double>(z.a) * z.b * (z.h + terreno);
  c.coste =
      c.hormigon * precios.hormigon + c.acero * precios.acero + c.excavacion * precios.excavacion;
  return c;
}

std::vector<std::vector<std::size_t>> CObra::Solapes(const std::vector<CPilarObra>& pilares,
                                                     const std::vector<CZapataObra>& plantas) {
  const std::size_t n = pilares.size();
  std::vector<std::vector<std::size_t>> solapes(n);
  std::vector<std::size_t> orden(n);
  double mayorMitad = 0;
  for (std::size_t i = 0; i < n; ++i) {
    orden[i] = i;
    mayorMitad = std::max(mayorMitad, plantas[i].a / 2.0);
  }
  std::sort(orden.begin(), orden.end(), [&](std::size_t p, std::size_t q) {
    return pilares[p].x < pilares[q].x || (pilares[p].x == pilares[q].x && p < q);
  });
  // The inputs are typed to millimetres at best: a gap of exactly 0.10 m is not flagged.
  constexpr double kTolerancia = 1e-6;
  for (std::size_t u = 0; u < n; ++u) {
    const std::size_t i = orden[u];
    for (std::size_t v = u + 1; v < n; ++v) {
      const std::size_t j = orden[v];
      if (pilares[j].x - pilares[i].x > 2 * mayorMitad + kHolguraMinima) break;
      const double dx =
          std::fabs(pilares[i].x - pilares[j].x) - (plantas[i].a + plantas[j].a) / 2.0;
      const double dz =
          std::fabs(pilares[i].z - pilares[j].z) - (plantas[i].b + plantas[j].b) / 2.0;
      // Clear distance between two rectangles: corner to corner when apart in both directions.
      const double holgura = dx > 0 && dz > 0 ? std::hypot(dx, dz) : std::max(dx, dz);
      if (holgura < kHolguraMinima - kTolerancia) {
        solapes[i].push_back(j);
        solapes[j].push_back(i);
      }
    }
  }
  for (auto& s : solapes) std::sort(s.begin(), s.end());
  return solapes;
}

std::string CObra::Aviso(const std::vector<CPilarObra>& pilares,
                         const std::vector<std::size_t>& solapes) {
  if (solapes.empty()) return "";
  std::string s = "se solapan con ";
  for (std::size_t k = 0; k < solapes.size(); ++k) {
    if (k > 0) s += ", ";
    s += pilares[solapes[k]].nombre;
  }
  return s + ": zapata combinada";
}

CResultadoObra CObra::Disena(const CDatosDimension& comun, const std::vector<CPilarObra>& pilares,
                             const COpcionesObra& opciones) {
  CResultadoObra r;
  const std::size_t n = pilares.size();
  if (n == 0) {
    r.motivo = "No hay ningún pilar";
    return r;
  }
  const unsigned hilos =
      opciones.hilos > 0 ? opciones.hilos : std::max(1u, std::thread::hardware_concurrency());
  const std::size_t pasos = 2 * n;
  std::size_t hechosAntes = 0;
  const auto avance = [&](std::size_t hechos) {
    return !opciones.progreso || opciones.progreso(hechosAntes + hechos, pasos);
  };

  // 1. Every column sized alone.
  std::vector<CResultadoDimension> disenos(n);
  std::vector<std::string> lineasZ(n);  // bars across z chosen with the size, when any
  const auto disena = [&](std::size_t i, bool dosLineas) {
    CDatosDimension d = DatosPilar(comun, pilares[i]);
    d.evaluaFlexibles = opciones.dimension.admiteFlexibles;
    COpcionesDimension o = opciones.dimension;
    o.ladoMinA = LeeNumeroSingle(d.a_1).value_or(0);
    o.ladoMinB = LeeNumeroSingle(d.b_1).value_or(0);
    lineasZ[i].clear();
    if (!dosLineas) {
      CEvaluadorZapata evaluador(d);
      const CCotasCandidato cotas(d);
      CEvaluadorAcotado acotado(evaluador, cotas, o.admiteFlexibles);
      disenos[i] = CDimensionador::Busca(acotado, o);
      if (!comun.redoInfeZ.empty() || !disenos[i].propuesta) return;
      // Bars across z for the size found: those along x, or a few more of them (they lie on
      // those along x, with less depth), the bars along x chosen again over them.
      CPropuesta& p = *disenos[i].propuesta;
      int num = 0;
      double diametro = 0;
      const std::string& x = p.evaluacion.redoInfe;
      if (!CEntradaComprobaciones::LeeLineaBarras(x, num, diametro)) return;
      const std::size_t fi = x.find_first_not_of("0123456789 ");
      if (fi == std::string::npos) return;
      for (int mas = 0; mas <= 6; ++mas) {
        CDatosDimension dz = d;
        dz.redoInfeZ = std::to_string(num + mas) + " " + x.substr(fi);
        CEvaluadorZapata conZ(dz);
        const CEvaluacionCandidato e = conZ.Evalua(p.a, p.b, p.h);
        if (e.valida && e.cumple && (e.rigida || o.admiteFlexibles)) {
          p.evaluacion = e;
          lineasZ[i] = dz.redoInfeZ;
          return;
        }
      }
      return;
    }
    CEvaluadorDosLineas evaluador(d);
    const CCotasCandidato cotas(d);
    CEvaluadorAcotado acotado(evaluador, cotas, o.admiteFlexibles);
    disenos[i] = CDimensionador::Busca(acotado, o);
    if (disenos[i].propuesta) {
      const CPropuesta& p = *disenos[i].propuesta;
      evaluador.Evalua(p.a, p.b, p.h);
      lineasZ[i] = evaluador.RedoInfeZ();
    }
  };
  const bool sigue = EnParalelo(
      n, hilos, [&](std::size_t i) { disena(i, comun.redoInfeZ.empty() && DosEjes(pilares[i])); },
      avance);
  if (!sigue) {
    r.cancelado = true;
    r.motivo = "Cálculo de la obra cancelado";
    return r;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (!disenos[i].propuesta) {
      r.motivo = "El pilar " + pilares[i].nombre +
                 " no tiene ninguna zapata que cumpla: " + disenos[i].motivo;
      return r;
    }
  hechosAntes = n;

  // 2. The distinct footings are the candidate types, each with its bars in both directions:
  // the shared line across z when there is one, otherwise the same bars as along x.
  std::vector<CZapataObra> candidatos;
  std::vector<std::size_t> propio(n);
  const auto anyade = [&candidatos](const CZapataObra& z) {
    const auto it = std::find(candidatos.begin(), candidatos.end(), z);
    if (it != candidatos.end()) return static_cast<std::size_t>(it - candidatos.begin());
    candidatos.push_back(z);
    return candidatos.size() - 1;
  };
  std::vector<CZapataObra> aislados(n);
  for (std::size_t i = 0; i < n; ++i) {
    const CPropuesta& p = *disenos[i].propuesta;
    aislados[i] = {p.a, p.b, p.h, p.evaluacion.redoInfe,
                   !comun.redoInfeZ.empty() ? comun.redoInfeZ
                   : !lineasZ[i].empty()    ? lineasZ[i]
                                            : p.evaluacion.redoInfe};
    propio[i] = anyade(aislados[i]);
  }

  // 3. Every column tried in every candidate at least as large as its own (a smaller one would
  // have been its own design).
  std::vector<std::vector<CEncaje>> encajes(n);
  const auto prueba = [&](std::size_t i, std::size_t desde) {
    encajes[i].resize(candidatos.size());
    const double propioVol = Volumen(aislados[i]);
    const CCotasCandidato cotas(DatosPilar(comun, pilares[i]));
    for (std::size_t t = desde; t < candidatos.size(); ++t) {
      if (Volumen(candidatos[t]) < propioVol * (1 - 1e-9) && t != propio[i]) continue;
      if (cotas.Descarta(candidatos[t].a, candidatos[t].b, candidatos[t].h,
                         opciones.dimension.admiteFlexibles))
        continue;
      bool rigida = true;
      const std::vector<CComprobacion> lista = Comprueba(comun, pilares[i], candidatos[t], &rigida);
      if (lista.empty()) continue;
      CEncaje& e = encajes[i][t];
      // As the sizing: a footing that is not rigid under this pedestal does not do unless
      // flexible footings are admitted.
      e.cumple = CumpleLista(lista) && (rigida || opciones.dimension.admiteFlexibles);
      std::optional<IdComprobacion> falla;
      CEvaluadorZapata::Resume(lista, e.gobierna, e.aprovechamiento, falla);
    }
  };
  if (!EnParalelo(
          n, hilos, [&](std::size_t i) { prueba(i, 0); }, avance)) {
    r.cancelado = true;
    r.motivo = "Cálculo de la obra cancelado";
    return r;
  }
  // A column whose size took no bars across z is sized again with them chosen along.
  if (comun.redoInfeZ.empty()) {
    std::vector<std::size_t> otraVez;
    for (std::size_t i = 0; i < n; ++i)
      if (!encajes[i][propio[i]].cumple && lineasZ[i].empty()) otraVez.push_back(i);
    if (!otraVez.empty()) {
      EnParalelo(otraVez.size(), hilos, [&](std::size_t k) { disena(otraVez[k], true); }, {});
      const std::size_t antes = candidatos.size();
      for (std::size_t i : otraVez) {
        if (!disenos[i].propuesta) {
          r.motivo = "El pilar " + pilares[i].nombre +
                     " no tiene ninguna zapata que cumpla: " + disenos[i].motivo;
          return r;
        }
        const CPropuesta& p = *disenos[i].propuesta;
        aislados[i] = {p.a, p.b, p.h, p.evaluacion.redoInfe, lineasZ[i]};
        propio[i] = anyade(aislados[i]);
      }
      if (candidatos.size() > antes)
        EnParalelo(n, hilos, [&](std::size_t i) { prueba(i, antes); }, {});
    }
  }
  for (std::size_t i = 0; i < n; ++i)
    if (!encajes[i][propio[i]].cumple) {
      r.motivo = "El pilar " + pilares[i].nombre +
                 " no cumple con la zapata dimensionada para él al comprobarla de nuevo";
      return r;
    }

  // 4. Types: the cheapest set of candidates that gives every column one that complies, grown
  // one candidate at a time from a cover by the one that saves most.
  std::vector<double> coste(candidatos.size());
  for (std::size_t t = 0; t < candidatos.size(); ++t)
    coste[t] = Cantidades(candidatos[t], comun, opciones.precios).coste;
  for (std::size_t i = 0; i < n; ++i) r.costeAislado += coste[propio[i]];
  constexpr std::size_t kNinguno = std::numeric_limits<std::size_t>::max();
  const auto asigna = [&](const std::vector<char>& elegido, std::vector<std::size_t>& tipoDe) {
    double total = 0;
    tipoDe.assign(n, kNinguno);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t t = 0; t < candidatos.size(); ++t)
        if (elegido[t] && encajes[i][t].cumple &&
            (tipoDe[i] == kNinguno || coste[t] < coste[tipoDe[i]]))
          tipoDe[i] = t;
      total += tipoDe[i] == kNinguno ? std::numeric_limits<double>::infinity() : coste[tipoDe[i]];
    }
    return total;
  };
  std::vector<char> elegido(candidatos.size(), 0);
  std::size_t numElegidos = 0;
  {
    std::vector<char> cubierto(n, 0);
    std::size_t quedan = n;
    while (quedan > 0) {
      std::size_t mejor = kNinguno, mejorCubre = 0;
      for (std::size_t t = 0; t < candidatos.size(); ++t) {
        if (elegido[t]) continue;
        std::size_t cubre = 0;
        for (std::size_t i = 0; i < n; ++i) cubre += !cubierto[i] && encajes[i][t].cumple;
        if (cubre > mejorCubre || (cubre == mejorCubre && cubre > 0 && coste[t] < coste[mejor])) {
          mejor = t;
          mejorCubre = cubre;
        }
      }
      // Every column complies in its own footing, so some candidate always covers one more.
      VERIFICA(mejor != kNinguno, "una columna sin zapata candidata que cumpla");
      elegido[mejor] = 1;
      ++numElegidos;
      for (std::size_t i = 0; i < n; ++i)
        if (!cubierto[i] && encajes[i][mejor].cumple) {
          cubierto[i] = 1;
          --quedan;
        }
    }
  }
  if (opciones.maxTipos > 0 && numElegidos > static_cast<std::size_t>(opciones.maxTipos)) {
    r.motivo = "Con " + std::to_string(opciones.maxTipos) +
               (opciones.maxTipos == 1 ? " tipo" : " tipos") +
               " como mucho no todos los pilares tienen una zapata que cumpla; la agrupación "
               "necesita " +
               std::to_string(numElegidos);
    return r;
  }
  std::vector<std::size_t> tipoDe;
  double total = asigna(elegido, tipoDe);
  const double tope = r.costeAislado * (1 + opciones.margenCoste) * (1 + 1e-12);
  for (;;) {
    if (opciones.maxTipos > 0 ? numElegidos >= static_cast<std::size_t>(opciones.maxTipos)
                              : total <= tope)
      break;
    // Adding t lowers each column's cost to t's where t does for it and is cheaper.
    std::size_t mejor = kNinguno;
    double mejorTotal = total;
    for (std::size_t t = 0; t < candidatos.size(); ++t) {
      if (elegido[t]) continue;
      double tt = 0;
      for (std::size_t i = 0; i < n; ++i)
        tt += encajes[i][t].cumple ? std::min(coste[tipoDe[i]], coste[t]) : coste[tipoDe[i]];
      if (tt < mejorTotal * (1 - 1e-12)) {
        mejor = t;
        mejorTotal = tt;
      }
    }
    if (mejor == kNinguno) break;
    elegido[mejor] = 1;
    ++numElegidos;
    total = asigna(elegido, tipoDe);
  }

  // 5. The types from the cheapest, each with its members and the one that governs it.
  std::vector<std::size_t> usados;
  for (std::size_t i = 0; i < n; ++i)
    if (std::find(usados.begin(), usados.end(), tipoDe[i]) == usados.end())
      usados.push_back(tipoDe[i]);
  std::stable_sort(usados.begin(), usados.end(), [&](std::size_t p, std::size_t q) {
    return coste[p] < coste[q] || (coste[p] == coste[q] && p < q);
  });
  r.pilares.resize(n);
  std::vector<CZapataObra> plantas(n);
  for (std::size_t k = 0; k < usados.size(); ++k) {
    CTipoObra tipo;
    tipo.nombre = "Z" + std::to_string(k + 1);
    tipo.zapata = candidatos[usados[k]];
    tipo.una = Cantidades(tipo.zapata, comun, opciones.precios);
    for (std::size_t i = 0; i < n; ++i) {
      if (tipoDe[i] != usados[k]) continue;
      const CEncaje& e = encajes[i][usados[k]];
      if (tipo.miembros.empty() ||
          e.aprovechamiento > encajes[tipo.gobierna][usados[k]].aprovechamiento)
        tipo.gobierna = i;
      tipo.miembros.push_back(i);
      CPilarResultado& p = r.pilares[i];
      p.tipo = k;
      p.gobierna = e.gobierna;
      p.aprovechamiento = e.aprovechamiento;
      p.propia = aislados[i];
      p.costePropio = coste[propio[i]];
      plantas[i] = tipo.zapata;
    }
    r.costeTipos += tipo.una.coste * static_cast<double>(tipo.miembros.size());
    r.tipos.push_back(std::move(tipo));
  }
  const auto solapes = Solapes(pilares, plantas);
  for (std::size_t i = 0; i < n; ++i) r.pilares[i].solapes = solapes[i];
  if (opciones.progreso) opciones.progreso(pasos, pasos);
  r.hecho = true;
  return r;
}

}  // namespace talvero
