// SPDX-License-Identifier: GPL-3.0-or-later
// Project files: the report written as XML, and its inputs read back through the text sheet.
#include "ui/CProyecto.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "checks/Comprobaciones.h"
#include "checks/HojaComprobaciones.h"
#include "checks/HojaTerreno.h"
#include "footing/Rangos.h"
#include "loads/NumHipotesis.h"
#include "sheets/CFormMemoria.h"
#include "sheets/CHojaText.h"
#include "sheets/Ficheros.h"
#include "sheets/IFormulario.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "sheets/Verifica.h"
#include "ui/CEntradaNumerica.h"
#include "ui/CLogicaCargas.h"
#include "ui/CLogicaZapata.h"
#include "ui/CServiciosMemoria.h"
#include "ui/TablasVentanas.h"

namespace talvero {

namespace {

// CFaltas knows a "not found" message by this opening and takes the rest of the text as the
// missing name. It has to match the text sheet's wording to the letter, or absences go to the user
// one by one and the reads below take the name as present.
const std::string kNoEncontrado = "Error grave: no se ha encontrado el parámetro ";
// Also the index of the first bar line in campos_: positions 8, 9 and 10 take RedoInfe, RedoSupe
// and RedoInfeZ, while 0 to 7 are checked as numbers.
constexpr std::size_t kNumDimensiones = 8;  // kTags before the two bar lines

// While alive, the text sheet's "not found" messages are collected instead of shown one by one,
// so that a foreign file gives one message; every other message goes on to the user.
class CFaltas : public IReceptorMensajes {
 public:
  // Installing returns the receiver that was active, and the destructor puts it back. Receivers
  // therefore have to end in the reverse order of their creation, which the nested blocks below
  // ensure. A copy would restore it twice, hence the deleted copies.
  CFaltas() : anterior_(InstalaReceptor(this)) {}
  ~CFaltas() override { InstalaReceptor(anterior_); }
  CFaltas(const CFaltas&) = delete;
  CFaltas& operator=(const CFaltas&) = delete;

  void Muestra(Icono icono, const std::string& texto) override {
    if (icono == Icono::Error && texto.rfind(kNoEncontrado, 0) == 0) {
      nombres_.push_back(texto.substr(kNoEncontrado.size()));
      return;
    }
    // The former receiver is active only while the message is passed on. With this one still
    // installed, Mensaje would come back here and never end.
    InstalaReceptor(anterior_);
    Mensaje(icono, texto);
    InstalaReceptor(this);
  }
  // The names missing since the last call.
  std::vector<std::string> Toma() { return std::exchange(nombres_, {}); }

 private:
  IReceptorMensajes* anterior_;
  std::vector<std::string> nombres_;
};

// While alive, takes the text sheet's parser box and keeps it as one line (the URL of a text in
// memory is empty and left out), so that it reaches the user inside the project's message.
class CAnalisis : public IReceptorMensajes {
 public:
  CAnalisis() : anterior_(InstalaReceptor(this)) {}
  ~CAnalisis() override { InstalaReceptor(anterior_); }
  CAnalisis(const CAnalisis&) = delete;
  CAnalisis& operator=(const CAnalisis&) = delete;

  void Muestra(Icono icono, const std::string& texto) override {
    // Only the box without an icon that opens with "Parser Error: " is kept; the rest is passed on
    // in the same way as in CFaltas.
    if (icono != Icono::Ninguno || texto.rfind("Parser Error: ", 0) != 0) {
      InstalaReceptor(anterior_);
      Mensaje(icono, texto);
      InstalaReceptor(this);
      return;
    }
    // A later parser box replaces the earlier one, so the text holds one box at most.
    texto_.clear();
    std::size_t inicio = 0;
    // Splits at each CR and joins the parts with commas: "Parser Error: x\rURL: \ry" gives "Parser
    // Error: x, y". In the last part find returns npos, substr then takes the rest and the loop
    // ends.
    for (std::size_t fin = 0; fin != std::string::npos; inicio = fin + 1) {
      fin = texto.find('\r', inicio);
      const std::string parte = texto.substr(inicio, fin == std::string::npos ? fin : fin - inicio);
      if (parte != "URL: ") texto_ += (texto_.empty() ? "" : ", ") + parte;
    }
  }
  const std::string& Texto() const { return texto_; }

 private:
  IReceptorMensajes* anterior_;
  std::string texto_;
};

// Reads `nombres` from the object open on `hoja`; what is missing goes into `faltan` as
// `objeto`/name, or as `objeto` alone when none of them is there.
std::vector<std::string> LeeObjeto(CHojaText& hoja, CFaltas& faltas, const std::string& objeto,
                                   const std::vector<std::string>& nombres,
                                   std::vector<std::string>& faltan) {
  // One value goes in for each name, also for a missing one, so a caller can rely on valores[i]
  // belonging to nombres[i].
  std::vector<std::string> valores;
  for (const std::string& n : nombres)
    valores.push_back(hoja.GetVariableDeHoja(n, false).ComoTexto());
  // Toma empties the list, so the next object read with the same CFaltas starts without these
  // names. An absence left over from before this call would be counted here too.
  const std::vector<std::string> ausentes = faltas.Toma();
  if (ausentes.size() == nombres.size())
    faltan.push_back(objeto);
  else
    for (const std::string& n : ausentes) faltan.push_back(objeto + "/" + n);
  return valores;
}

// Why a stored number is refused ("no es un número", "fuera de su rango: 0 < a <= 50 m"), or "".
// Blank is refused too but where the range takes it as 0 (the loads).
std::string RechazoNumero(const std::string& texto, const CRango& rango) {
  // Blank means spaces and tabs only. It is settled before the strict reading so that an optional
  // load passes and a required field is told "vacío" rather than "no es un número".
  if (texto.find_first_not_of(" \t") == std::string::npos) return rango.opcional ? "" : "vacío";
  const std::optional<double> valor = LeeNumeroEstricto(texto);
  if (!valor) return "no es un número";
  if (!EnRango(rango, *valor)) return "fuera de su rango: " + TextoRango(rango);
  return "";
}

// A parameter's refusal without its "Error : " opening, to sit inside the project's message.
std::string SinPrefijoError(const std::string& texto) {
  // Only an opening prefix is cut: "Error : x" gives "x", and a text without it comes back as it
  // is.
  const std::string prefijo = "Error : ";
  return texto.rfind(prefijo, 0) == 0 ? texto.substr(prefijo.size()) : texto;
}

// Joins with commas: "a" and "b" give "a, b"; an empty list gives "".
std::string Lista(const std::vector<std::string>& nombres) {
  std::string texto;
  for (const std::string& n : nombres) texto += (texto.empty() ? "" : ", ") + n;
  return texto;
}

}  // namespace

// Both dimensions count from 1, hypotheses by row and load components by column. LeeDocumento
// builds its local matrix with these same bounds before assigning it here.
CProyecto::CProyecto() : matHipNMV_(1, kHipotesisVentana, 1, CLogicaCargas::kComponentes) {}

// Reading the disk is kept apart from the parsing, so LeeDeTexto serves a text in memory as well;
// there the name is only used in the messages.
bool CProyecto::Lee(const std::string& fichero) {
  std::string razon;
  const std::optional<std::string> contenido = LeeFichero(fichero, razon);
  if (!contenido) {
    Mensaje(Icono::Error, "No se puede abrir el proyecto " + fichero + ": " + razon + ".");
    return false;
  }
  return LeeDeTexto(*contenido, fichero);
}

bool CProyecto::LeeDeTexto(const std::string& xml, const std::string& nombre) {
  CHojaText hoja;
  std::string analisis;
  {
    CAnalisis captura;
    // The text is copied into analisis because Texto returns a reference into captura, which ends
    // with this block.
    if (!hoja.IniLecturaDeTexto(xml)) analisis = captura.Texto();
  }
  if (!analisis.empty()) {
    Mensaje(Icono::Error, "No se puede abrir el proyecto " + nombre +
                              ": no es un proyecto de Talvero (" + analisis + ").");
    return false;
  }
  // The answer is empty when the structure is right; otherwise it is quoted to the user as the
  // reason. This comes before the data are read, so that a foreign document is refused as such and
  // not for a long list of missing values.
  const std::string estructura =
      hoja.FaltaDeUnicidad("Calculo-de-Zapata", {{"Prob-Zapata", "Zapata"},
                                                 {"resultado-Prob-Zapata", "resultado-Zapata"},
                                                 {kObjetoParametros}});
  if (!estructura.empty()) {
    Mensaje(Icono::Error, "No se puede abrir el proyecto " + nombre +
                              ": no es un proyecto de Talvero (" + estructura + ").");
    return false;
  }
  return LeeDocumento(hoja, nombre);
}

// Reads everything into locals, then refuses in a fixed order: bad load cases or units, missing
// data, invalid data. The first group that is not empty gives the only message. The members are
// assigned at the very end, so a refused file leaves the project as it was.
bool CProyecto::LeeDocumento(CHojaText& hoja, const std::string& nombre) {
  // The names go prefix by prefix, with the hypotheses inside each one. The matrix loop further
  // down works out row and column from this order, so changing it would put loads in the wrong
  // cells.
  std::vector<std::string> nombresCarga;
  for (const char* prefijo : kPrefijosCarga)
    for (int n = 1; n <= kHipotesisVentana; ++n)
      nombresCarga.push_back(prefijo + std::to_string(n));
  const std::vector<std::string> nombresZapata(kTags.begin(), kTags.begin() + kNumDimensiones);

  std::vector<std::string> nombresCargaT;
  for (const char* prefijo : kPrefijosCargaT)
    for (int n = 1; n <= kHipotesisVentana; ++n)
      nombresCargaT.push_back(prefijo + std::to_string(n));

  std::vector<std::string> faltan;
  std::vector<std::string> cargas, dimensiones, barras;
  {
    CFaltas faltas;
    hoja.SetObjetoIni("Prob-Zapata", false);
    cargas = LeeObjeto(hoja, faltas, "Prob-Zapata", nombresCarga, faltan);
    // Absent from files written without loads about x: each one missing reads as zero.
    for (const std::string& n : nombresCargaT) {
      // The absences are taken after each read, so one missing name does not turn the next load
      // into zero. The values go on the end of cargas, after those of kPrefijosCarga.
      std::string texto = hoja.GetVariableDeHoja(n, false).ComoTexto();
      if (!faltas.Toma().empty()) texto = "0";
      cargas.push_back(std::move(texto));
    }
    hoja.SetObjetoIni("Zapata", false);
    dimensiones = LeeObjeto(hoja, faltas, "Prob-Zapata/Zapata", nombresZapata, faltan);
    hoja.SetObjetoFin();
    hoja.SetObjetoFin();
    // The bar lines are results of the footing; a data file may leave them out.
    hoja.SetObjetoIni("Prob-Zapata", true);
    hoja.SetObjetoIni("Zapata", true);
    // A braced list is evaluated from left to right, so barras[0] is RedoInfe and barras[1] is
    // RedoSupe.
    barras = {hoja.GetVariableDeHoja("RedoInfe", false).ComoTexto(),
              hoja.GetVariableDeHoja("RedoSupe", false).ComoTexto()};
    // Drops the absences of the two lines above: they must not be reported, nor be mistaken for
    // that of RedoInfeZ, which is tested next.
    faltas.Toma();
    // Only footings with bars across z have this line.
    barras.push_back(hoja.GetVariableDeHoja("RedoInfeZ", false).ComoTexto());
    // A missing line becomes an empty text, which Abre later recognises as a footing without bars
    // across z.
    if (!faltas.Toma().empty()) barras.back().clear();
    hoja.SetObjetoFin();
    hoja.SetObjetoFin();
  }
  // Files written before the design parameters existed hold none: they keep the defaults.
  std::vector<std::string> invalidos, parametrosInvalidos;
  CParametrosDiseno parametros;
  {
    CFaltas faltas;
    hoja.SetObjetoIni(kObjetoParametros, false);
    // A missing parameter is skipped and keeps its default; a refused one is noted with its text
    // and reason, and the loop goes on so that one message can list them all.
    for (const auto& def : CParametrosDiseno::kDefiniciones) {
      const CValor valor = hoja.GetVariableDeHoja(def.tag, false);
      if (!faltas.Toma().empty()) continue;
      CRegistroMensajes rechazo;  // its message is replaced by the project's one
      // The recorder is made anew for each parameter, so its first message, if there is one,
      // belongs to this refusal.
      if (!parametros.Let(def, valor.ComoTexto()))
        parametrosInvalidos.push_back(std::string(def.tag) + " = \"" + valor.ComoTexto() + "\" (" +
                                      (rechazo.Mensajes().empty()
                                           ? "no válido"
                                           : SinPrefijoError(rechazo.Mensajes()[0].texto)) +
                                      ")");
    }
    hoja.SetObjetoFin();
  }
  // Nor do those written before the soil could be given by its parameters.
  CParametrosTerreno terreno;
  {
    CFaltas faltas;
    hoja.SetObjetoIni(kObjetoParametrosTerreno, false);
    // Works as the loop above and adds to the same list, so refused soil and design parameters
    // come out together.
    for (const char* tag : CParametrosTerreno::kTags) {
      const CValor valor = hoja.GetVariableDeHoja(tag, false);
      if (!faltas.Toma().empty()) continue;
      CRegistroMensajes rechazo;  // its message is replaced by the project's one
      if (!terreno.Let(tag, valor.ComoTexto()))
        parametrosInvalidos.push_back(std::string(tag) + " = \"" + valor.ComoTexto() + "\" (" +
                                      (rechazo.Mensajes().empty()
                                           ? "no válido"
                                           : SinPrefijoError(rechazo.Mensajes()[0].texto)) +
                                      ")");
    }
    hoja.SetObjetoFin();
  }
  // Files written without load cases by type hold none of these: direct hypotheses.
  CAccionesTipo acciones;
  // Names of the load cases, factors and units whose stored text is refused. A name that is merely
  // absent does not enter here: its default stays.
  std::vector<std::string> malos;
  {
    CFaltas faltas;
    hoja.SetObjetoIni(kObjetoCargasTipo, false);
    // No value means that the name is absent, which is different from a text that is present but
    // wrong.
    const auto lee = [&](const std::string& tag) -> std::optional<std::string> {
      const CValor valor = hoja.GetVariableDeHoja(tag, false);
      if (!faltas.Toma().empty()) return std::nullopt;
      return valor.ComoTexto();
    };
    // Gives no value both for an absent name and for a refused text, but notes the second in
    // malos, so the callers only have to judge the numbers they get.
    const auto numero = [&](const std::string& tag) -> std::optional<double> {
      const auto texto = lee(tag);
      if (!texto) return std::nullopt;
      const std::optional<double> v = LeeNumeroEstricto(*texto);
      // A number beyond the range of float is refused even if a double can hold it, such as 1e39.
      if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) {
        malos.push_back(std::string(kObjetoCargasTipo) + "/" + tag);
        return std::nullopt;
      }
      return v;
    };
    // The code is read before the category of use, because CategoriaValida judges the letter
    // against acciones.norma.
    if (const auto t = lee("normaCargas")) {
      if (const auto n = LeeNorma(*t))
        acciones.norma = *n;
      else
        malos.push_back(std::string(kObjetoCargasTipo) + "/normaCargas");
    }
    if (const auto t = lee("nieveAltitud")) {
      if (const auto n = LeeAltitud(*t))
        acciones.nieve = *n;
      else
        malos.push_back(std::string(kObjetoCargasTipo) + "/nieveAltitud");
    }
    if (const auto t = lee("categoriaUso")) {
      // Exactly one character is accepted, and it is stored in upper case. The cast to unsigned
      // char is needed because toupper is undefined for negative char values.
      if (t->size() == 1 && CategoriaValida(acciones.norma, (*t)[0]))
        acciones.categoriaUso =
            static_cast<char>(std::toupper(static_cast<unsigned char>((*t)[0])));
      else
        malos.push_back(std::string(kObjetoCargasTipo) + "/categoriaUso");
    }
    for (TipoAccion tipo : kTiposAccion)
      for (std::size_t k = 0; k < kNumComponentes; ++k) {
        // k counts from 0 but RangoCargaKN counts components from 1, hence the k + 1 in the check.
        // These values are stored as read; the file's units do not convert them.
        const auto componente = static_cast<ComponenteCarga>(k);
        if (const auto v = numero(TagCargaTipo(componente, tipo))) {
          if (EnRango(RangoCargaKN(static_cast<int>(k) + 1), *v))
            acciones.casos[Indice(tipo)][componente] = *v;
          else
            malos.push_back(std::string(kObjetoCargasTipo) + "/" + TagCargaTipo(componente, tipo));
        }
      }
    for (std::size_t i = 0; i < CCoeficientesCarga::kDefiniciones.size(); ++i) {
      const auto& def = CCoeficientesCarga::kDefiniciones[i];
      const auto v = numero(def.tag);
      // Both limits are inclusive, and i is the same position in kDefiniciones and in ajustes. A
      // text that is not a number has already been noted by numero, so only one out of its limits
      // is added below.
      if (v && *v >= def.minimo && *v <= def.maximo)
        acciones.ajustes[i] = *v;
      else if (v)
        malos.push_back(std::string(kObjetoCargasTipo) + "/" + def.tag);
    }
    hoja.SetObjetoFin();
  }
  // Files written by a window in t, and by talvero-calc, name no units.
  UnidadesCargas unidades = kUnidadesProyecto;
  {
    // The units have to be known before the loop that fills the matrix, since the hypotheses'
    // loads are converted with them.
    CFaltas faltas;
    hoja.SetObjetoIni(kObjetoUnidades, false);
    const CValor valor = hoja.GetVariableDeHoja(kTagUnidades, false);
    if (faltas.Toma().empty()) {
      if (const auto u = LeeUnidades(valor.ComoTexto()))
        unidades = *u;
      else
        malos.push_back(std::string(kObjetoUnidades) + "/" + kTagUnidades);
    }
    hoja.SetObjetoFin();
  }
  if (!malos.empty()) {
    Mensaje(Icono::Error, "No se puede abrir el proyecto " + nombre + ": valor no válido en " +
                              Lista(malos) + ".");
    return false;
  }
  if (!faltan.empty()) {
    Mensaje(Icono::Error, "No se puede abrir el proyecto " + nombre + ": faltan los datos " +
                              Lista(faltan) + ".");
    return false;
  }

  // The stored texts pass the rule of typed ones: wholly one number, within its range; an
  // accepted one is taken in point form, as the window rewrites a typed one ("2,5" is 2.5).
  for (std::size_t i = 0; i < kNumDimensiones; ++i) {
    // RangoDato is dereferenced without a test, so each of the first kNumDimensiones tags must
    // have a range. A refused value does not stop the loop; all of them go into one message.
    if (const std::string r = RechazoNumero(dimensiones[i], *RangoDato(kTags[i])); !r.empty())
      invalidos.push_back(std::string(kTags[i]) + " = \"" + dimensiones[i] + "\" (" + r + ")");
    dimensiones[i] = CEntradaNumerica::FormaPunto(dimensiones[i]).value_or(dimensiones[i]);
  }
  // From here nombresCarga[i] names cargas[i] over its whole length. Joined before LeeObjeto, the
  // loads about x would have been reported as missing data.
  nombresCarga.insert(nombresCarga.end(), nombresCargaT.begin(), nombresCargaT.end());
  CMatriz matriz(1, kHipotesisVentana, 1, CLogicaCargas::kComponentes);
  for (std::size_t i = 0; i < cargas.size(); ++i) {
    // Names go by prefix and then hypothesis: column i / 3 + 1, row i % 3 + 1.
    const int k = static_cast<int>(i / 3) + 1, n = static_cast<int>(i % 3) + 1;
    // Each load passes two tests: its text against the range of its column, then its conversion
    // from the file's units, which can refuse it too. For i = 4, k is 2 and n is 2. The 3 of the
    // formulas is the number of hypotheses per prefix and must agree with kHipotesisVentana.
    const std::string r = RechazoNumero(cargas[i], RangoCarga(k));
    const std::optional<float> valor =
        r.empty() ? CLogicaCargas::AlmacenadoDeProyecto(
                        CEntradaNumerica::FormaPunto(cargas[i]).value_or(cargas[i]), k, unidades)
                  : std::nullopt;
    if (!r.empty() || !valor)
      invalidos.push_back(nombresCarga[i] + " = \"" + cargas[i] + "\" (" +
                          (r.empty() ? "fuera de rango" : r) + ")");
    // The zero of a refused load is never used, because its entry in invalidos makes the reading
    // fail below.
    matriz(n, k) = valor.value_or(0.0f);
  }
  invalidos.insert(invalidos.end(), parametrosInvalidos.begin(), parametrosInvalidos.end());
  if (!invalidos.empty()) {
    // Entries are separated by semicolons because a stored text may itself contain a decimal
    // comma, as "2,5".
    std::string lista;
    for (const std::string& d : invalidos) lista += (lista.empty() ? "" : "; ") + d;
    Mensaje(Icono::Error,
            "No se puede abrir el proyecto " + nombre + ": datos no válidos: " + lista + ".");
    return false;
  }

  // All checks have passed, and only now do the members change. The positions of campos_ follow
  // kTags, on which GetCampo and Aplica rely.
  for (std::size_t i = 0; i < kNumDimensiones; ++i) campos_[i] = dimensiones[i];
  campos_[kNumDimensiones] = barras[0];
  campos_[kNumDimensiones + 1] = barras[1];
  campos_[kNumDimensiones + 2] = barras[2];
  matHipNMV_ = matriz;
  parametros_ = parametros;
  terreno_ = terreno;
  acciones_ = acciones;
  unidades_ = unidades;
  return true;
}

// The tag is compared without regard to case and must be one of kTags; another one is a
// programming error, not a case to handle. The reference points into campos_, so a later
// successful reading changes what it shows.
const std::string& CProyecto::GetCampo(const std::string& tag) const {
  for (std::size_t i = 0; i < kTags.size(); ++i)
    if (IgualesSinCaso(kTags[i], tag)) return campos_[i];
  INALCANZABLE("CProyecto::GetCampo con un tag que no es de proyecto");
}

// Hands over only the fields and the hypotheses; parameters, load cases and units are passed to
// the logic by the caller.
void CProyecto::Aplica(IFormulario& frmZapata, CMatriz& matHipNMV) const {
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    // Several controls may carry the same tag and all of them get the value, so they cannot
    // disagree. A window with none breaks the contract.
    const std::vector<int> posiciones = PosicionesPorTag(frmZapata, kTags[i]);
    VERIFICA(!posiciones.empty(), "la ventana principal no tiene un campo del proyecto");
    for (int pos : posiciones) frmZapata.LetValor(pos, campos_[i]);
  }
  // The caller's matrix may have fewer columns than the project's; the components it has no room
  // for are not copied.
  const int columnas = std::min(matHipNMV.Fin2(), CLogicaCargas::kComponentes);
  for (int n = 1; n <= kHipotesisVentana; ++n)
    for (int k = 1; k <= columnas; ++k) matHipNMV(n, k) = matHipNMV_(n, k);
}

// Rehearses the calculation on windows in memory, so the real window and its logic stay untouched
// if the data turn out to be unusable.
bool CProyecto::SePuedePlantear(const std::string& nombre, const IFormulario* frmZapata) const {
  const std::unique_ptr<CFormMemoria> frm = CreaVentanaMemoria(VentanaZapata());
  const std::unique_ptr<CFormMemoria> frmCargas = CreaVentanaMemoria(VentanaCargas());
  // Controls at the same position with the same tag take the real window's values, so that fields
  // the project does not hold enter the rehearsal as the user has them. Aplica then overwrites
  // those of the project. A null window leaves the initial values.
  if (frmZapata != nullptr)
    for (int i = 0; i < std::min(frm->NumControles(), frmZapata->NumControles()); ++i)
      if (frm->GetTag(i) == frmZapata->GetTag(i)) frm->LetValor(i, frmZapata->GetValor(i));
  // Declared before logica, which keeps references to it and to both windows, so it is destroyed
  // after the logic.
  CServiciosMemoria servicios;
  CLogicaZapata logica(*frm, *frmCargas, servicios);
  bool planteado = false;
  std::string razon;
  {
    // Keeps the rehearsal's messages from the user. The block ends before the refusal below is
    // shown, so that one is not recorded as well.
    CRegistroMensajes mensajes;
    Aplica(*frm, logica.GetMatHipNMV());
    logica.LetAcciones(acciones_);
    logica.LetUnidades(unidades_);
    planteado = logica.CicloCalculo(nullptr, false);
    for (const CMensajeRegistrado& m : mensajes.Mensajes())
      if (m.icono == Icono::Error) {
        // Only the first error is quoted; warnings before it are passed over.
        razon = m.texto;
        break;
      }
  }
  if (!planteado)
    Mensaje(Icono::Error, "No se puede abrir el proyecto " + nombre +
                              ": sus datos no permiten plantear el cálculo (" + razon + ")");
  return planteado;
}

// The reading and the rehearsal both come before the first change to the window, and each shows
// its own message when it fails. After a false the user's work is as it was.
bool CProyecto::Abre(const std::string& fichero, IFormulario& frmZapata, CLogicaZapata& logica) {
  CProyecto proyecto;
  if (!proyecto.Lee(fichero) || !proyecto.SePuedePlantear(fichero, &frmZapata)) return false;
  proyecto.Aplica(frmZapata, logica.GetMatHipNMV());
  // The parameters, load cases and units go in before the cycle, which judges and writes its
  // results with them; set afterwards, they would not count until the next one.
  logica.LetParametros(proyecto.GetParametros());
  logica.LetParametrosTerreno(proyecto.GetParametrosTerreno());
  logica.LetAcciones(proyecto.GetAcciones());
  logica.LetUnidades(proyecto.GetUnidades());
  logica.CicloCalculo(nullptr, false);
  // Projects saved before both bar lines were required may have none across z.
  const std::vector<int> posZ = PosicionesPorTag(frmZapata, "redoInfeZ");
  // Blank counts as missing, and a window without this field is not warned about.
  const bool sinZ = !posZ.empty() &&
                    frmZapata.GetValor(posZ.front()).find_first_not_of(" \t") == std::string::npos;
  if (sinZ) {
    // There is a figure only when the cycle's checks ask for steel across z. It is a warning: the
    // project stays open and the result is true.
    if (const std::optional<double> falta = logica.GetFaltaArmaduraZ())
      Mensaje(Icono::Aviso, "El proyecto " + fichero +
                                " no tiene armadura inferior en z, que toda zapata aislada "
                                "necesita (" +
                                TextoNumeroComprobacion(*falta) +
                                " cm2): \"Edit\" en la fila z la elige entre las disposiciones "
                                "de barras.");
  }
  return true;
}

// The file is the report itself, and GetInforme keeps that of the last successful cycle. The cycle
// is run first so that the report matches the fields; if it fails, no file is written, since the
// old report would hold other data.
bool CProyecto::Guarda(const std::string& fichero, CLogicaZapata& logica) {
  if (!logica.CicloCalculo(nullptr, false)) {
    Mensaje(Icono::Error, "No se ha guardado el proyecto " + fichero +
                              ": los datos de la zapata tienen errores.");
    return false;
  }
  std::string razon;
  if (!EscribeFichero(fichero, logica.GetInforme(), razon)) {
    Mensaje(Icono::Error, TextoNoSeEscribe(fichero, razon));
    return false;
  }
  return true;
}

// Compares the ending without regard to case: "a.XML" stays, "a" becomes "a.xml" and "a.txt"
// becomes "a.txt.xml". The length is tested first because the unsigned subtraction would wrap
// round on a shorter name.
std::string CProyecto::ConExtension(const std::string& fichero) {
  const std::string extension = ".xml";
  if (fichero.size() >= extension.size() &&
      IgualesSinCaso(std::string_view(fichero).substr(fichero.size() - extension.size()),
                     extension))
    return fichero;
  return fichero + extension;
}

}  // namespace talvero
