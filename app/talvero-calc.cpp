// SPDX-License-Identifier: GPL-3.0-or-later
// talvero-calc: the main window's calculation cycle without a display, for scripts and checks.
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "checks/CDimensionador.h"
#include "checks/CEvaluadorZapata.h"
#include "checks/CParametrosDiseno.h"
#include "checks/CParametrosTerreno.h"
#include "checks/Combinaciones.h"
#include "checks/Comprobaciones.h"
#include "drawing/CConectorDxf.h"
#include "footing/CProbZap.h"
#include "footing/Rangos.h"
#include "rebar/CArmador.h"
#include "rebar/CRejilla.h"
#include "rebar/Cdiametro.h"
#include "sheets/CFormMemoria.h"
#include "sheets/Ficheros.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "ui/CEntradaNumerica.h"
#include "ui/CLogicaCargas.h"
#include "ui/CLogicaZapata.h"
#include "ui/CProyecto.h"
#include "ui/CServiciosMemoria.h"
#include "ui/PlanoProyecto.h"
#include "ui/TablasVentanas.h"

#include "ObraCalc.h"
#include "SalidaCalc.h"
#include "Version.h"

using namespace talvero;

namespace {

// Printed in two places: alone on standard error after a usage error, and on standard output as
// the head of --help, where kAyuda and TextoRangos follow it. An option added to LeeArgumentos
// needs its line here and its explanation in kAyuda.
constexpr const char* kUso =
    "Uso: talvero-calc [TAG=TEXTO]... [P_n=N] [MM_n=M] [V_n=V] [MT_n=MT] [VT_n=VT]\n"
    "                  [{P,MM,V,MT,VT}_{G,Q,S,W1..W4,E1,E2}=VALOR] [categoriaUso=LETRA]\n"
    "                  [nieveAltitud=baja|alta] [normaCargas=EN1990|EN1990-610ab|CTE]\n"
    "                  [--salida informe|campos|armado|comprobaciones|combinaciones]\n"
    "                  [--dxf FICHERO] [--datos FICHERO] [--guarda FICHERO]\n"
    "                  [--exige-cumplir]\n"
    "                  [--dimensiona [cuadrada|proporcion R|ancho B] [--paso M]\n"
    "                   [--solo-rigidas] [--criterio coste|volumen] [precioHormigon=P]\n"
    "                   [precioAcero=P] [precioExcavacion=P]]\n"
    "     talvero-calc --obra PILARES.csv [--tipos K] [--salida-obra F.csv] [--dxf-obra F.dxf]\n"
    "                  [--datos FICHERO] [TAG=TEXTO]...\n"
    "     talvero-calc --armados AREA_CM2 ANCHO_M RECUB_M [MULTIPLO]\n"
    "     talvero-calc --help | --version\n";

// The text starts with a line break because it is appended directly to kUso. It refers the reader
// to the ranges "al final de esta ayuda", so main has to keep TextoRangos as the last piece.
constexpr const char* kAyuda =
    "\n"
    "Calcula la zapata aislada de la ventana principal sin pantalla (rígida por bielas y\n"
    "tirantes, flexible por flexión): parte de los textos por defecto de la ventana, aplica los\n"
    "argumentos, hace un ciclo de cálculo (conservando las líneas de armado dadas) e imprime el\n"
    "resultado.\n"
    "\n"
    "  TAG=TEXTO        texto de un campo de la ventana principal: a b h h_4 a_1 b_1 h_2 rec\n"
    "                   redoInfe redoSupe redoInfeZ (metros; líneas de armado como \"9 fi 12\";\n"
    "                   redoInfeZ es la inferior en z, sobre la de x)\n"
    "  TAG=VALOR        parámetro de diseño: tensionAdmisible (kN/m2), coefBorde,\n"
    "                   anguloRozamiento (grados), cohesion (kN/m2), coefVuelco,\n"
    "                   coefDeslizamiento, fck y fyk (N/mm2), diametroEsperas (mm) y\n"
    "                   tensionEsperas (tensión de las esperas / fyd)\n"
    "  TAG=VALOR        parámetro del terreno: modeloTerreno (admisible|drenado|sin_drenar),\n"
    "                   enfoque (DA1|DA2|DA2*|DA3|CTE), pesoTerreno, pesoSumergido (kN/m3),\n"
    "                   nivelFreatico (m), cu (kN/m2), gammaPhi, gammaC, gammaCu, gammaRv,\n"
    "                   gammaRh, moduloTerreno (MPa), poissonTerreno, espesorEstrato (m),\n"
    "                   asientoAdmisible (mm), espesorArcilla, profArcilla (m),\n"
    "                   indiceCompresion, indicePoros\n"
    "  P_n=, MM_n=, V_n=  cargas de la hipótesis n (1, 2 o 3) como en el diálogo de cargas:\n"
    "                   N y V en t, M en t·m\n"
    "  MT_n=, VT_n=     momento alrededor de x (t·m) y horizontal según z (t) de la hipótesis n;\n"
    "                   con alguno distinto de cero el informe añade el objeto \"Biaxial\";\n"
    "                   M y V positivos cargan el borde +x, MT y VT positivos el borde +z\n"
    "  P_G=, MM_Q=, V_W1=, MT_S=, VT_E2=...\n"
    "                   cargas características por tipo (N y V en kN, M en kN·m, mismos signos "
    "que\n"
    "                   las hipótesis): G permanente, Q de uso, S nieve, W1..W4 viento "
    "(excluyentes),\n"
    "                   E1, E2 sismo (con los dos signos); con alguna, la zapata se calcula con "
    "las\n"
    "                   combinaciones de la norma y las hipótesis P_n... no cuentan\n"
    "  categoriaUso=L   categoría de uso de Q: A-H (EN 1990, tabla A1.1) o A-G (CTE DB SE,\n"
    "                   tabla 4.2); A por defecto\n"
    "  nieveAltitud=    baja (hasta 1000 m, por defecto) o alta (más de 1000 m)\n"
    "  normaCargas=     EN1990 (ec. 6.10, por defecto), EN1990-610ab (6.10a y 6.10b) o CTE\n"
    "  gammaG=, psi0Q=, ...  un coeficiente de las combinaciones en lugar del de la norma (ver\n"
    "                   la página de manual)\n"
    "  --salida informe el informe tal como lo guarda la ventana (líneas CR LF; por defecto)\n"
    "  --salida campos  cada campo con tag de la ventana principal, en su orden: tag=valor\n"
    "  --salida armado  los campos del diálogo de resultados tras \"armado\": tag=valor\n"
    "  --salida comprobaciones  una línea por comprobación: id, hipótesis, valor, límite,\n"
    "                   estado y texto separados por tabuladores; el veredicto al final; con\n"
    "                   cargas por tipo, la segunda columna es la combinación que gobierna\n"
    "  --salida combinaciones  una línea por combinación: id, situación, expresión, N, M, V,\n"
    "                   MT, VT (kN, kN·m, sin los pesos) separados por tabuladores\n"
    "  --exige-cumplir  estado de salida 5 si el veredicto es \"no cumple\"\n"
    "  --dxf FICHERO    además, envía el modelo 3D (orden \"AutoCad\") a un dibujo DXF, con\n"
    "                   el plano acotado de la zapata al lado, en capas y en metros\n"
    "  --datos FICHERO  parte de un proyecto (un informe guardado, .xml) en vez de los textos por\n"
    "                   defecto; los argumentos TAG= y de cargas cambian lo leído\n"
    "  --guarda FICHERO además, guarda el proyecto (el informe) en FICHERO con el nombre dado;\n"
    "                   si no se puede escribir, el fichero anterior queda intacto (estado 3);\n"
    "                   la salida estándar solo lleva entonces lo que pida --salida\n"
    "  --dimensiona [cuadrada|proporcion R|ancho B]\n"
    "                   busca la zapata de menor coste que cumple (planta cuadrada por defecto,\n"
    "                   a/b = R o ancho b = B m fijo), rígida o flexible, con sus armaduras\n"
    "                   inferiores en x y en z más ligeras; imprime a=, b=, h=, redoInfe=,\n"
    "                   redoInfeZ=, gobierna=, volumen=, coste=, pesoAcero= y una línea vecino=\n"
    "                   por cada zapata un paso menor, y luego la salida de la zapata elegida;\n"
    "                   estado 1 con el motivo si ninguna cumple\n"
    "  --paso M         paso de la rejilla de --dimensiona en metros (0.05 por defecto)\n"
    "  --obra PILARES.csv\n"
    "                   proyecta la zapata de cada pilar de la tabla (columnas pilar, x, z,\n"
    "                   a_1, b_1, h_4 y, o las cargas P_n, MM_n, V_n, MT_n, VT_n en t y t·m, o\n"
    "                   las cargas por tipo P_G, MM_Q... en kN y kN·m, no las dos; separada por\n"
    "                   comas o por punto y coma) y las agrupa en tipos; imprime el cuadro\n"
    "                   pilar,tipo,a,b,h,redoInfe,redoInfeZ,gobierna,aprovechamiento,aviso y la\n"
    "                   tabla de tipos con sus totales; estado 1 con el pilar nombrado si alguno\n"
    "                   no tiene zapata que cumpla, 4 si la tabla no se puede leer\n"
    "  --tipos K        con --obra, como mucho K tipos (por defecto los menos cuyo coste no pasa\n"
    "                   del 10 % sobre el de cada zapata proyectada sola)\n"
    "  --salida-obra F  con --obra, el cuadro también al fichero F\n"
    "  --dxf-obra F     con --obra, la planta de la obra como DXF R12 en capas\n"
    "  --pdf-obra F     no lo hace talvero-calc: el PDF de la obra lo escribe talvero --pdf-obra\n"
    "  --solo-rigidas   --dimensiona solo admite zapatas rígidas\n"
    "  --criterio coste|volumen\n"
    "                   qué minimiza --dimensiona: el coste (por defecto) o el volumen de "
    "hormigón\n"
    "  precioHormigon=P, precioAcero=P, precioExcavacion=P\n"
    "                   precios del coste de --dimensiona: hormigón puesto (110 por m3), acero\n"
    "                   puesto (1.2 por kg) y excavación (15 por m3)\n"
    "  --armados AREA_CM2 ANCHO_M RECUB_M [MULTIPLO]\n"
    "                   disposiciones de barras de una cara de viga (catálogo europeo), una por\n"
    "                   línea, columnas separadas por tabuladores\n"
    "  --help           esta ayuda\n"
    "  --version        la versión del programa\n"
    "\n"
    "Cada texto de un número (los de TAG=, salvo las líneas de armado, los de cargas y los de\n"
    "--armados) ha de ser entero un número, con punto o una coma decimal (\"2,5\" es 2.5), y\n"
    "estar en su rango (al final de esta ayuda). Un texto que no lo es, un valor fuera de\n"
    "rango, un dato obligatorio vacío (todos menos h_2 y las cargas) o una línea de armado que no\n"
    "da barras es un error de uso. Los mensajes van a la salida de errores como líneas\n"
    "\"error: \", \"aviso: \" o \"info: \".\n"
    "Estado de salida: 0 si el problema se definió, 1 si no (o si --dimensiona no halla zapata),\n"
    "2 si los argumentos no son válidos,\n"
    "3 si no se pudo escribir la salida estándar, el fichero DXF o el de --guarda (el anterior\n"
    "queda intacto),\n"
    "4 si no se pudo leer el proyecto de --datos o sus datos no permiten plantear el cálculo,\n"
    "5 con --exige-cumplir si la zapata no cumple.\n";

// The ranges of the data and the loads, as the window and the project reader check them.
std::string TextoRangos() {
  std::string texto = "\nRangos:\n";
  // A tag for which RangoDato has no range gets no line. The limits come from the same tables that
  // RechazoDeTexto checks against, so the help and the refusals cannot drift apart.
  for (const char* tag : CProyecto::kTags)
    if (const CRango* r = RangoDato(tag)) texto += "  " + TextoRango(*r) + "\n";
  // The order has to follow the component numbers of RangoCarga: entry 0 is printed with the range
  // of component 1, entry 4 with that of component 5. If kComponentes grows, a name must be added
  // here, because the loop below indexes this array up to kComponentes - 1.
  const char* const cargas[] = {"P_n", "MM_n", "V_n", "MT_n", "VT_n"};
  for (int k = 1; k <= CLogicaCargas::kComponentes; ++k)
    texto += std::string("  ") + cargas[k - 1] + ": " + TextoRango(RangoCarga(k)) + "\n";
  return texto;
}

// Only shown in the loads dialog's factor box; the problem fixes the factor itself.
constexpr float kCoefSCMostrado = 1.5f;

// Every message as one line on standard error.
class CReceptorLineas : public IReceptorMensajes {
 public:
  void Muestra(Icono icono, const std::string& texto) override {
    std::string linea;
    for (std::size_t i = 0; i < texto.size(); ++i) {
      // The CR of a CR LF pair is dropped and its LF then becomes the space, so "a\r\nb" comes out
      // as "a b" with one space. A lone CR or LF also becomes one space, which keeps the message
      // on a single line.
      if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
      linea += (texto[i] == '\r' || texto[i] == '\n') ? ' ' : texto[i];
    }
    EscribeError(std::string(NombreIcono(icono)) + ": " + linea + '\n');
  }
};

enum class Salida { Informe, Campos, Armado, Comprobaciones, Combinaciones };

// What LeeArgumentos understood, before anything is calculated. The optionals keep "not given"
// apart from a default value, so that Calcula overrides only what was typed and leaves the rest of
// a --datos project alone. The lists keep the order of the command line and Calcula applies them
// in that order, so for a repeated tag the last text wins.
struct COrden {
  std::vector<std::pair<std::string, std::string>> campos;  // main-window tag, text
  std::vector<std::pair<std::string, std::string>> cargas;  // loads-dialog tag, text
  std::vector<std::pair<const CParametrosDiseno::CDefinicion*, std::string>> parametros;
  std::vector<std::pair<std::string, std::string>> terreno;  // soil parameter tag, text
  // Load cases by type and their code, as given.
  std::vector<std::tuple<ComponenteCarga, TipoAccion, double>> cargasTipo;
  std::vector<std::pair<std::size_t, double>> coeficientes;  // definition index, value
  std::optional<char> categoriaUso;
  std::optional<AltitudNieve> nieve;
  std::optional<NormaCargas> norma;
  bool exigeCumplir = false;
  Salida salida = Salida::Informe;
  std::optional<std::vector<std::string>> armados;
  std::optional<COpcionesDimension> dimension;
  std::optional<double> paso;
  // The sizing's own options, which only --dimensiona takes.
  bool soloRigidas = false;
  std::optional<CriterioDimension> criterio;
  // Each entry names the price as a pointer to a member of COpcionesDimension. The prices wait
  // here because they may come before --dimensiona on the command line, when there is no
  // COpcionesDimension to put them in yet.
  std::vector<std::pair<double COpcionesDimension::*, double>> precios;
  std::optional<std::string> dxf;
  std::optional<std::string> datos;
  std::optional<std::string> guarda;
  bool salidaDada = false;  // --salida given: with --guarda, standard output only carries it
  std::optional<std::string> obra, salidaObra, dxfObra;
  std::optional<int> tipos;
  bool ayuda = false;
  bool version = false;
  std::string errorUso;    // not empty: the arguments are not valid
  std::string errorValor;  // not empty: a typed value is refused (its one message)
};

// The sizing price named `tag` (any letter case), or none.
std::optional<double COpcionesDimension::*> Precio(const std::string& tag) {
  if (IgualesSinCaso(tag, "precioHormigon")) return &COpcionesDimension::precioHormigon;
  if (IgualesSinCaso(tag, "precioAcero")) return &COpcionesDimension::precioAcero;
  if (IgualesSinCaso(tag, "precioExcavacion")) return &COpcionesDimension::precioExcavacion;
  return std::nullopt;
}

// The main-window field tag (those a project sets) equal to `tag` without regard to case, or "".
std::string TagCampo(const std::string& tag) {
  for (const char* t : CProyecto::kTags)
    if (IgualesSinCaso(t, tag)) return t;
  return "";
}

// 1 N, 2 M, 3 V of a load's tag ("MM_2" -> 2).
int ColumnaCarga(const std::string& tag) {
  // The comparison is by prefix and minds the letter case, so a load has to arrive in the spelling
  // that TagCarga returns. The second list continues the numbering where the first one ends.
  for (std::size_t k = 0; k < CProyecto::kPrefijosCarga.size(); ++k)
    if (tag.rfind(CProyecto::kPrefijosCarga[k], 0) == 0) return static_cast<int>(k) + 1;
  for (std::size_t k = 0; k < CProyecto::kPrefijosCargaT.size(); ++k)
    if (tag.rfind(CProyecto::kPrefijosCargaT[k], 0) == 0)
      return static_cast<int>(k + CProyecto::kPrefijosCarga.size()) + 1;
  // Zero tells RechazoDeTexto that the tag is not a load, and the range is then looked up by field
  // instead.
  return 0;
}

// Gives the load tag in its own spelling, or "" when it is none: "mm_2" becomes "MM_2". Candidates
// are built for cases 1 to 3 only, so "P_4" matches nothing here and LeeArgumentos goes on to look
// for it among the parameters.
std::string TagCarga(const std::string& tag) {
  std::vector<const char*> prefijos(CProyecto::kPrefijosCarga.begin(),
                                    CProyecto::kPrefijosCarga.end());
  prefijos.insert(prefijos.end(), CProyecto::kPrefijosCargaT.begin(),
                  CProyecto::kPrefijosCargaT.end());
  for (const char* prefijo : prefijos)
    for (int n = 1; n <= 3; ++n) {
      const std::string candidato = prefijo + std::to_string(n);
      if (IgualesSinCaso(candidato, tag)) return candidato;
    }
  return "";
}

// An empty text is blank too, since find_first_not_of then finds nothing. Only spaces and tabs are
// skipped; any other character makes the text one that has to be read.
bool EnBlanco(const std::string& texto) {
  return texto.find_first_not_of(" \t") == std::string::npos;
}

// These three fields hold text such as "9 fi 12", so they are exempt from the number check and
// from the rewriting of the decimal comma. An empty tag gives false, which LeeArgumentos relies on
// when the argument is a load or a parameter.
bool EsLineaArmado(const std::string& tag) {
  return IgualesSinCaso(tag, "redoInfe") || IgualesSinCaso(tag, "redoSupe") ||
         IgualesSinCaso(tag, "redoInfeZ");
}

// The message refusing a bar line that gives no bars (empty: accepted or blank): a line that does
// not read, counts none, or names no diameter of the catalogue. The window says so each cycle and
// goes on; on the command line it is a usage error.
std::string RechazoDeLinea(const std::string& tag, const std::string& texto) {
  if (EnBlanco(texto)) return "";
  std::int32_t numArma = 0;
  std::string_view referencia;
  Cdiametro diametros;
  diametros.Ini("Euro", "m", false, false);
  // The order of the tests matters: the count and the diameter reference mean something only once
  // LeeLineaArma has accepted the line. "0 fi 12" falls at the count, and a diameter outside the
  // catalogue falls at the search, where 0 stands for not found.
  if (Cdiametro::LeeLineaArma(std::string_view(texto), numArma, referencia) && numArma > 0 &&
      diametros.BuscaReferencia(referencia) != 0)
    return "";
  return "la línea de armado \"" + texto + "\" de " + tag +
         " no da barras (se escribe como \"9 fi 12\": número de barras, fi, diámetro en mm)";
}

// The message refusing the typed text of a main-window field or a load (empty: accepted). The
// text stands for what a user types: wholly one number within the range of its quantity
// (Rangos.h). A blank optional field (h_2, a load) is left as the window leaves it.
std::string RechazoDeTexto(const std::string& tag, const std::string& texto) {
  // Bar lines leave first, because the strict number reading below would refuse every line such as
  // "9 fi 12".
  if (EsLineaArmado(tag)) return RechazoDeLinea(tag, texto);
  const int k = ColumnaCarga(tag);
  // A null range means that this function knows no limits for the tag. The text must then still be
  // a number, or blank, but no range test is made on it.
  const CRango* rango = k > 0 ? &RangoCarga(k) : RangoDato(tag);
  if (EnBlanco(texto)) {
    // A blank text is refused only for a quantity that has a range and is not optional. The
    // message for such a field shows the range, so the user sees what was expected.
    if (rango == nullptr || rango->opcional) return "";
    return "falta el valor de " + tag + " (" + TextoRango(*rango) + ")";
  }
  const std::optional<double> numero = LeeNumeroEstricto(texto);
  if (!numero) return "el texto \"" + texto + "\" de " + tag + " no es un número";
  // A negative soil height, which the window takes as none, is refused here too.
  if (rango != nullptr && !EnRango(*rango, *numero))
    return tag + "=" + texto + " está fuera de su rango (" + TextoRango(*rango) + ")";
  return "";
}

// True when args[i] is `opcion` or "opcion=VALOR". `valor` is then VALOR, or the next argument
// (i moves on to it), or none when there is no next argument.
bool EsOpcion(const std::vector<std::string>& args, std::size_t& i, std::string_view opcion,
              std::optional<std::string>& valor) {
  // The reference is taken before i moves, so it still names the option and not its value.
  // LeeArgumentos does the same with its own arg.
  const std::string& arg = args[i];
  if (arg == opcion) {
    // The next argument is taken as the value whatever it looks like, even if it starts with a
    // dash. When there is none, i ends equal to args.size(), and the caller has to treat the empty
    // valor as an error or as a missing number before it uses it.
    valor = ++i < args.size() ? std::optional<std::string>(args[i]) : std::nullopt;
    return true;
  }
  // Because the name must be followed directly by "=", an option that is the beginning of another
  // is not confused with it: "--salida-obra=F" neither equals "--salida" nor starts with
  // "--salida=".
  const std::string prefijo = std::string(opcion) + "=";
  if (arg.rfind(prefijo, 0) != 0) return false;
  valor = arg.substr(prefijo.size());
  return true;
}

// A number typed for a load by type or a combination factor; its refusal as errorValor.
std::optional<double> NumeroDe(COrden& orden, const std::string& tag, const std::string& texto) {
  // The number is held as a double but must fit in a float; a larger one gets its own message.
  const std::optional<double> numero = LeeNumeroEstricto(texto);
  std::string rechazo;
  if (!numero)
    rechazo = "el texto \"" + texto + "\" de " + tag + " no es un número";
  else if (std::fabs(*numero) > std::numeric_limits<float>::max())
    rechazo = "Error : valor fuera de rango en la referencia " + tag;
  // Only the first refused value is kept, since main prints a single message. The caller still
  // gets nothing for this number, even when its own message was not the one recorded.
  if (!rechazo.empty() && orden.errorValor.empty()) orden.errorValor = rechazo;
  return rechazo.empty() ? numero : std::nullopt;
}

// The load cases by type, their code and factors: true when `tag` is one of them (a refused
// value leaves errorUso or errorValor set).
bool LeeCargaTipo(COrden& orden, const std::string& tag, const std::string& texto) {
  // A true result means "this tag belongs here", not "the value was good". A refused value also
  // returns true, so that LeeArgumentos does not go on to try the tag as a field, a load or a
  // parameter.
  if (const auto carga = LeeTagCargaTipo(tag)) {
    if (const auto numero = NumeroDe(orden, tag, texto)) {
      // RangoCargaKN numbers the components from 1, while the enumerator converts to one less,
      // hence the + 1.
      const CRango& rango = RangoCargaKN(static_cast<int>(carga->first) + 1);
      if (!EnRango(rango, *numero)) {
        if (orden.errorValor.empty())
          orden.errorValor =
              tag + "=" + texto + " está fuera de su rango (" + TextoRango(rango) + ")";
        return true;
      }
      orden.cargasTipo.emplace_back(carga->first, carga->second, *numero);
    }
    return true;
  }
  if (IgualesSinCaso(tag, "categoriaUso")) {
    // The cast to unsigned char is needed because isalpha and toupper are undefined for a negative
    // char, which the bytes of an accented letter can be. Only the form is checked here. Whether
    // the code has that category has to wait, as normaCargas may come later among the arguments.
    if (texto.size() != 1 || !std::isalpha(static_cast<unsigned char>(texto[0])))
      orden.errorUso = "categoriaUso necesita una letra: " + texto;
    else
      orden.categoriaUso = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[0])));
    return true;
  }
  if (IgualesSinCaso(tag, "nieveAltitud")) {
    orden.nieve = LeeAltitud(texto);
    if (!orden.nieve) orden.errorUso = "valor de nieveAltitud no válido (baja|alta): " + texto;
    return true;
  }
  if (IgualesSinCaso(tag, "normaCargas")) {
    orden.norma = LeeNorma(texto);
    if (!orden.norma)
      orden.errorUso = "valor de normaCargas no válido (EN1990|EN1990-610ab|CTE): " + texto;
    return true;
  }
  if (const auto* def = CCoeficientesCarga::Busca(tag)) {
    if (const auto numero = NumeroDe(orden, tag, texto)) {
      // Both limits are accepted values. A factor outside them is a usage error, which stops the
      // reading, whereas a text that is not a number goes to errorValor and lets it continue.
      if (*numero < def->minimo || *numero > def->maximo)
        orden.errorUso = std::string(def->tag) + " fuera de su intervalo (" +
                         TextoNumeroComprobacion(def->minimo) + " a " +
                         TextoNumeroComprobacion(def->maximo) + "): " + texto;
      else
        orden.coeficientes.emplace_back(
            static_cast<std::size_t>(def - CCoeficientesCarga::kDefiniciones.data()), *numero);
    }
    return true;
  }
  return false;
}

// Reads the arguments in one pass and then checks the combinations of options, which can only be
// judged at the end because their order is free. A usage error returns at once. A refused value is
// noted in errorValor and the pass goes on, so that a later usage error is still found; main
// reports that one first. Nothing is calculated or opened here.
COrden LeeArgumentos(const std::vector<std::string>& args) {
  COrden orden;
  // Records the message and returns a copy of the order, so that each failing branch can be a
  // single return statement. The copy holds whatever was read up to then, and is of use only for
  // its errorUso.
  const auto error = [&orden](std::string detalle) {
    orden.errorUso = std::move(detalle);
    return orden;
  };
  std::optional<std::string> valor;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // The pass does not stop here, so "--help nada" is still a usage error because of its second
      // argument.
      orden.ayuda = true;
    } else if (arg == "--version") {
      orden.version = true;
    } else if (EsOpcion(args, i, "--salida", valor)) {
      if (!valor) return error("falta el valor de --salida");
      // An explicit "--salida informe" counts as given although it equals the default: together
      // with --guarda it makes the report appear on standard output as well.
      orden.salidaDada = true;
      if (*valor == "informe")
        orden.salida = Salida::Informe;
      else if (*valor == "campos")
        orden.salida = Salida::Campos;
      else if (*valor == "armado")
        orden.salida = Salida::Armado;
      else if (*valor == "comprobaciones")
        orden.salida = Salida::Comprobaciones;
      else if (*valor == "combinaciones")
        orden.salida = Salida::Combinaciones;
      else
        return error("valor de --salida no válido: " + *valor);
    } else if (arg == "--exige-cumplir") {
      orden.exigeCumplir = true;
    } else if (EsOpcion(args, i, "--dxf", valor)) {
      // An empty name, as left by "--dxf=", is refused in the same way as a missing one.
      if (!valor || valor->empty()) return error("falta el fichero de --dxf");
      orden.dxf = valor;
    } else if (EsOpcion(args, i, "--guarda", valor)) {
      if (!valor || valor->empty()) return error("falta el fichero de --guarda");
      orden.guarda = valor;
    } else if (EsOpcion(args, i, "--datos", valor)) {
      if (!valor || valor->empty()) return error("falta el fichero de --datos");
      orden.datos = valor;
    } else if (EsOpcion(args, i, "--obra", valor)) {
      if (!valor || valor->empty()) return error("falta la tabla de pilares de --obra");
      orden.obra = valor;
    } else if (EsOpcion(args, i, "--salida-obra", valor)) {
      if (!valor || valor->empty()) return error("falta el fichero de --salida-obra");
      orden.salidaObra = valor;
    } else if (EsOpcion(args, i, "--dxf-obra", valor)) {
      if (!valor || valor->empty()) return error("falta el fichero de --dxf-obra");
      orden.dxfObra = valor;
    } else if (EsOpcion(args, i, "--pdf-obra", valor)) {
      // Recognised only to point the user to the program that writes this output; otherwise the
      // option would end as an unknown one. It is an error with or without a value.
      return error("el PDF de la obra lo escribe talvero --obra PILARES.csv --pdf-obra F.pdf");
    } else if (EsOpcion(args, i, "--tipos", valor)) {
      const std::optional<double> numero = valor ? LeeNumeroEstricto(*valor) : std::nullopt;
      // The floor comparison refuses a fraction such as 2.5. Zero is refused too, because in
      // COrdenObra a 0 means that no limit was given.
      if (!numero || *numero < 1 || *numero > 1000 || *numero != std::floor(*numero))
        return error("--tipos necesita un número entero de tipos entre 1 y 1000");
      orden.tipos = static_cast<int>(*numero);
    } else if (arg == "--dimensiona") {
      // The options start from their defaults, which is why "cuadrada" below changes nothing and
      // is just consumed. The step, the criterion, the prices and --solo-rigidas are merged in
      // after the pass, wherever they were written.
      COpcionesDimension opciones;
      // The shape is optional, so the next argument is consumed only when it is one of the three
      // known words. Anything else, such as "fck=25", is left for the next turn of the loop.
      if (i + 1 < args.size() && args[i + 1] == "cuadrada") {
        ++i;
      } else if (i + 1 < args.size() && (args[i + 1] == "proporcion" || args[i + 1] == "ancho")) {
        // The increment moves i onto the word, which leaves its number at i + 1. For "--dimensiona
        // ancho 2" the number is read from there, and i steps over it only once it has been
        // accepted.
        const bool proporcion = args[++i] == "proporcion";
        const std::optional<double> numero =
            i + 1 < args.size() ? LeeNumeroEstricto(args[i + 1]) : std::nullopt;
        // The ranges of the window's sizing dialog.
        const double maximo = proporcion ? 100 : 50;
        // A missing or unreadable number becomes 0, which the lower limit of 0.01 then refuses
        // with the same message. The negated comparison would also refuse a NaN.
        const double leido = numero.value_or(0);
        if (!(leido >= 0.01) || leido > maximo)
          return error(proporcion
                           ? "--dimensiona proporcion necesita una proporción a/b de 0.01 a 100"
                           : "--dimensiona ancho necesita un ancho b de 0.01 a 50 m");
        ++i;
        opciones.forma = proporcion ? FormaDimension::Proporcion : FormaDimension::Ancho;
        (proporcion ? opciones.proporcion : opciones.ancho) = leido;
      }
      orden.dimension = opciones;
    } else if (arg == "--solo-rigidas") {
      orden.soloRigidas = true;
    } else if (EsOpcion(args, i, "--criterio", valor)) {
      if (valor && *valor == "coste")
        orden.criterio = CriterioDimension::Coste;
      else if (valor && *valor == "volumen")
        orden.criterio = CriterioDimension::Volumen;
      else
        return error("--criterio necesita coste o volumen");
    } else if (EsOpcion(args, i, "--paso", valor)) {
      const std::optional<double> numero = valor ? LeeNumeroEstricto(*valor) : std::nullopt;
      if (!numero || !(*numero >= 0.01) || *numero > 1)
        return error("--paso necesita un número de metros entre 0.01 y 1");
      orden.paso = numero;
    } else if (arg == "--armados") {
      // This mode must come first and takes the whole rest of the line as plain values, so a
      // negative number is not mistaken for an option. Armados checks the values themselves; here
      // only their count is checked, 3 or 4.
      if (i != 0) return error("--armados no admite otros argumentos");
      std::vector<std::string> valores(args.begin() + 1, args.end());
      if (valores.size() < 3 || valores.size() > 4)
        return error("--armados necesita AREA_CM2 ANCHO_M RECUB_M [MULTIPLO]");
      orden.armados = std::move(valores);
      break;
    } else if (arg.rfind("-", 0) == 0 && arg.find('=') == std::string::npos) {
      // Only a dashed argument without "=" ends here. One like "--nada=1" goes on to the branch
      // below and is reported as an unknown tag.
      return error("opción desconocida: " + arg);
    } else {
      const std::size_t igual = arg.find('=');
      if (igual == std::string::npos) return error("argumento no válido: " + arg);
      // The split is at the first "=", so the text may contain further ones.
      const std::string tag = arg.substr(0, igual), texto = arg.substr(igual + 1);
      // The loads by type are tried before every other kind of tag. Of their errors only errorUso
      // stops the reading, as a refused value must not hide a later usage error.
      if (LeeCargaTipo(orden, tag, texto)) {
        if (!orden.errorUso.empty()) return orden;
        continue;
      }
      if (const auto precio = Precio(tag)) {
        const std::optional<double> numero = LeeNumeroEstricto(texto);
        if (!numero || !(*numero >= 0) || *numero > 1e6)
          return error(tag + " necesita un precio entre 0 y 1000000");
        orden.precios.emplace_back(*precio, *numero);
        continue;
      }
      const std::string t = TagCampo(tag), c = TagCarga(tag);
      // Each lookup runs only if the earlier ones found nothing: field, load, design parameter,
      // and at last soil parameter. A tag present in two of these lists would therefore go to the
      // first of them.
      const auto* def = t.empty() && c.empty() ? CParametrosDiseno::Busca(tag) : nullptr;
      if (t.empty() && c.empty() && def == nullptr && CParametrosTerreno::EsTag(tag)) {
        // The soil's choices are words and some of its numbers may be left empty: its own
        // reading checks them, a number with a decimal comma read as the window reads it.
        orden.terreno.emplace_back(tag, CEntradaNumerica::FormaPunto(texto).value_or(texto));
        continue;
      }
      if (t.empty() && c.empty() && def == nullptr) return error("tag desconocido: " + tag);
      // Parameters are typed texts too; their own range is checked when they are set.
      const std::string destino = !t.empty() ? t : !c.empty() ? c : tag;
      // Once one value has been refused, the later ones are not checked, since only the first
      // message is shown. They are still stored, which does no harm because main ends with status
      // 2 before using them.
      if (orden.errorValor.empty()) orden.errorValor = RechazoDeTexto(destino, texto);
      // An accepted number goes in with a point, as the window rewrites it ("2,5" is 2.5).
      const std::string leido =
          EsLineaArmado(t) ? texto : CEntradaNumerica::FormaPunto(texto).value_or(texto);
      if (def != nullptr)
        orden.parametros.emplace_back(def, leido);
      else
        (t.empty() ? orden.cargas : orden.campos).emplace_back(destino, leido);
    }
  }
  // Done after the pass because normaCargas may follow categoriaUso. Without normaCargas the test
  // assumes EN1990; Calcula repeats it on the code really in force, which a --datos project may
  // have set.
  if (orden.categoriaUso) {
    const NormaCargas norma = orden.norma.value_or(NormaCargas::EN1990);
    if (!CategoriaValida(norma, *orden.categoriaUso))
      return error(std::string("categoriaUso ") + *orden.categoriaUso + " no existe en " +
                   NombreNorma(norma) + " (" + CategoriasNorma(norma) + ")");
  }
  if (orden.paso && !orden.dimension) return error("--paso solo vale con --dimensiona");
  if (!orden.obra && (orden.tipos || orden.salidaObra || orden.dxfObra))
    return error("--tipos, --salida-obra y --dxf-obra solo valen con --obra");
  // The columns of the table bring their own loads, so a load on the command line has no column to
  // belong to.
  if (orden.obra && (!orden.cargas.empty() || !orden.cargasTipo.empty()))
    return error("con --obra las cargas de cada pilar van en su tabla");
  if (orden.obra &&
      (orden.dimension || orden.dxf || orden.exigeCumplir || orden.salida != Salida::Informe))
    return error("--obra no admite --dimensiona, --dxf, --salida ni --exige-cumplir");
  if ((orden.soloRigidas || orden.criterio || !orden.precios.empty()) && !orden.dimension)
    return error("--solo-rigidas, --criterio y los precios solo valen con --dimensiona");
  // The separate sizing options are now put into the one COpcionesDimension that Calcula uses.
  // Those not given keep the defaults of that type, and a price given twice ends with the last
  // value.
  if (orden.dimension) {
    if (orden.paso) orden.dimension->paso = *orden.paso;
    if (orden.soloRigidas) orden.dimension->admiteFlexibles = false;
    if (orden.criterio) orden.dimension->criterio = *orden.criterio;
    for (const auto& [campo, precio] : orden.precios) (*orden.dimension).*campo = precio;
  }
  return orden;
}

// Returns the exit status itself, so that a caller can write "return ErrorUso(...)". It differs
// from the report of a refused value, which main prints without the usage text.
int ErrorUso(const std::string& detalle) {
  EscribeError("talvero-calc: " + detalle + '\n' + kUso);
  return 2;
}

int Armados(const std::vector<std::string>& valores) {
  // The fourth entry is the multiple and stays 1 when it is not given. The array has room for
  // exactly the four values that LeeArgumentos lets through.
  float leidos[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < valores.size(); ++i) {
    const std::optional<double> numero = LeeNumeroEstricto(valores[i]);
    if (!numero) return ErrorUso("--armados: \"" + valores[i] + "\" no es un número");
    // Tested before the conversion, because converting a double beyond the range of float is
    // undefined.
    if (std::fabs(*numero) > std::numeric_limits<float>::max())
      return ErrorUso("número fuera de rango: " + valores[i]);
    leidos[i] = static_cast<float>(*numero);
  }
  // What the bar-layout dialog would answer with a message and a changed value is refused here.
  if (!(leidos[0] > 0)) return ErrorUso("--armados: el área ha de ser mayor que 0 cm2");
  if (!(leidos[1] > 0)) return ErrorUso("--armados: el ancho ha de ser mayor que 0 m");
  // The cover is taken from both sides of the width: for 0.30 m the largest accepted cover is 0.15
  // m, which leaves nothing between the two.
  if (leidos[2] < 0 || 2 * leidos[2] > leidos[1])
    return ErrorUso("--armados: el recubrimiento ha de estar entre 0 y la mitad del ancho");
  // Equality with its own rounding is the test for a whole number: 2.5 rounds to another value and
  // is refused, 3 passes.
  if (leidos[3] < 1 || static_cast<float>(RedondeaPar(leidos[3])) != leidos[3])
    return ErrorUso("--armados: el múltiplo ha de ser un número entero mayor o igual que 1");
  // From cm2 to m2: 20 cm2 becomes 0.002.
  const float area = leidos[0] / 10000.0f;
  float lado = leidos[1];
  float recub = leidos[2];
  const float multiplo = leidos[3];
  auto diametros = std::make_shared<Cdiametro>();
  diametros->Ini("Euro", "m", false, false);
  CArmador armador;
  armador.Ini(area, diametros, lado, false, 0.05f, 0.3f, 1, 1000, recub, multiplo);
  CRejilla rejilla;
  armador.PasaRedondosGrid(rejilla);
  std::string filas;
  // Row 0 of the grid is left out of the listing. The first four columns of each remaining row are
  // joined with tabs, with none before the first.
  for (int fila = 1; fila < rejilla.GetFilas(); ++fila) {
    for (int col = 0; col <= 3; ++col) filas += (col ? "\t" : "") + rejilla.GetTexto(fila, col);
    filas += '\n';
  }
  // Finding no layout is not a failure: the notice goes to standard error, standard output stays
  // empty and the status is 0.
  if (filas.empty())
    Mensaje(Icono::Info,
            "Ninguna disposición de barras para " + valores[0] + " cm2 en " + valores[1] + " m.");
  return EscribeSalida(filas) ? 0 : 3;
}

// Sets every control whose tag matches, without regard to case. When none matches nothing happens
// and nothing is reported, so the tags have to be valid already; LeeArgumentos has seen to that.
void LetPorTag(IFormulario& frm, const std::string& tag, const std::string& texto) {
  for (int i = 0; i < frm.NumControles(); ++i)
    if (IgualesSinCaso(frm.GetTag(i), tag)) frm.LetValor(i, texto);
}

// Controls without a tag are skipped, and the lines follow the order of the controls in the form.
// It serves the main window and the results dialog alike.
std::string CamposConTag(const IFormulario& frm) {
  std::string lineas;
  for (int i = 0; i < frm.NumControles(); ++i)
    if (!frm.GetTag(i).empty()) lineas += frm.GetTag(i) + "=" + frm.GetValor(i) + "\n";
  return lineas;
}

// The search on the window's data; the proposal applied to it and described in `lineas`. False
// (after its message) when no footing complies.
bool Dimensiona(CLogicaZapata& logica, COpcionesDimension opciones, std::string& lineas) {
  CDatosDimension datos = logica.DatosDimension();
  // Set before the evaluator is built from these data, so that the evaluator and the search agree
  // on whether flexible footings are admitted.
  datos.evaluaFlexibles = opciones.admiteFlexibles;
  // The column's dimensions are the smallest sides the search is given, with 0 where the text does
  // not read as a number. opciones is a copy, so the caller's order is not changed.
  opciones.ladoMinA = LeeNumeroSingle(datos.a_1).value_or(0);
  opciones.ladoMinB = LeeNumeroSingle(datos.b_1).value_or(0);
  CEvaluadorZapata evaluador(datos);
  const CResultadoDimension r = CDimensionador::Busca(evaluador, opciones);
  if (!r.propuesta) {
    Mensaje(Icono::Error, r.motivo + ".");
    return false;
  }
  const CPropuesta& p = *r.propuesta;
  const auto m = [](float v) { return CEvaluadorZapata::TextoMedida(v); };
  lineas = "a=" + m(p.a) + "\nb=" + m(p.b) + "\nh=" + m(p.h) +
           "\nredoInfe=" + p.evaluacion.redoInfe + "\nredoInfeZ=" + p.evaluacion.redoInfeZ +
           "\ngobierna=" + TextoId(p.evaluacion.gobierna) +
           "\nvolumen=" + TextoGeneral(static_cast<float>(p.volumen)) +
           "\ncoste=" + TextoGeneral(static_cast<float>(p.coste)) +
           "\npesoAcero=" + TextoGeneral(static_cast<float>(p.evaluacion.pesoAcero)) + "\n";
  // Only the first numVecinos entries are read. A neighbour with no failed check recorded is
  // printed with "-" in the place of the check's name.
  for (int i = 0; i < p.numVecinos; ++i) {
    const CVecinoMenor& v = p.vecinos[i];
    lineas += "vecino=" + v.direccion + " " + m(v.a) + " " + m(v.b) + " " + m(v.h) + " " +
              (v.falla ? TextoId(*v.falla) : "-") + "\n";
  }
  // Puts the chosen footing and its two bar lines into the window's logic, so that the calculation
  // Calcula runs next is made on the proposal and not on the sizes given.
  logica.AplicaDimension(p.a, p.b, p.h, p.evaluacion.redoInfe, p.evaluacion.redoInfeZ,
                         CDimensionador::Nota(opciones));
  return true;
}

// Plays one session of the window: project, then parameters and loads from the command line, then
// fields, the loads dialog, the optional sizing and one calculation. The outputs come last, in the
// order standard output, project file, DXF. Each step builds on the state left in logica by the
// one before, so moving one changes which value wins. The return value is the exit status of the
// program.
int Calcula(const COrden& orden) {
  const auto frmZapata = CreaVentanaMemoria(VentanaZapata());
  const auto frmCargas = CreaVentanaMemoria(VentanaCargas());
  CServiciosMemoria servicios;
  // The window's status notes (a flexible footing, bars dropped) as notices, each once in a row.
  std::string ultimoEstado;
  // Set before logica exists, so no note is lost. ultimoEstado is captured by reference and has to
  // live as long as servicios. The notes A, A, B, A give three notices.
  servicios.alEstado = [&ultimoEstado](const std::string& texto) {
    if (texto != ultimoEstado) Mensaje(Icono::Aviso, texto);
    ultimoEstado = texto;
  };
  CLogicaZapata logica(*frmZapata, *frmCargas, servicios);

  if (orden.datos) {
    CProyecto proyecto;
    // Reading the file and finding that its data allow a calculation are separate tests, and both
    // lead to status 4. Nothing from the project reaches the window unless both pass.
    if (!proyecto.Lee(*orden.datos) || !proyecto.SePuedePlantear(*orden.datos, nullptr)) return 4;
    proyecto.Aplica(*frmZapata, logica.GetMatHipNMV());
    logica.LetParametros(proyecto.GetParametros());
    logica.LetParametrosTerreno(proyecto.GetParametrosTerreno());
    logica.LetAcciones(proyecto.GetAcciones());
    logica.LetUnidades(proyecto.GetUnidades());  // so that --guarda keeps them
  }
  if (!orden.terreno.empty()) {
    // Works on a copy that is handed back only when every value has been accepted. Starting from
    // the current parameters keeps those of the project that the command line does not name.
    CParametrosTerreno terreno = logica.GetParametrosTerreno();
    for (const auto& [tag, texto] : orden.terreno)
      if (!terreno.Let(tag, texto)) return 2;
    logica.LetParametrosTerreno(terreno);
  }
  if (!orden.parametros.empty()) {
    CParametrosDiseno parametros = logica.GetParametros();
    // A value the parameter refuses has had its message; on the command line it is a usage error.
    for (const auto& [def, texto] : orden.parametros)
      if (!parametros.Let(*def, texto)) return 2;
    logica.LetParametros(parametros);
  }
  {
    // Starts from the loads the project left, or from the defaults, and overwrites just the
    // entries given. Each factor goes to the index that LeeCargaTipo worked out from the table of
    // definitions.
    CAccionesTipo acciones = logica.GetAcciones();
    for (const auto& [componente, tipo, valor] : orden.cargasTipo)
      acciones.casos[Indice(tipo)][componente] = valor;
    for (const auto& [indice, valor] : orden.coeficientes) acciones.ajustes[indice] = valor;
    if (orden.categoriaUso) acciones.categoriaUso = *orden.categoriaUso;
    if (orden.nieve) acciones.nieve = *orden.nieve;
    if (orden.norma) acciones.norma = *orden.norma;
    // LeeArgumentos could not know the category or the code of the project. With a project in
    // category H, which is valid in EN1990, the argument normaCargas=CTE is refused here, because
    // CTE only reaches G.
    if (!CategoriaValida(acciones.norma, acciones.categoriaUso)) {
      EscribeError("talvero-calc: categoriaUso " + std::string(1, acciones.categoriaUso) +
                   " no existe en " + NombreNorma(acciones.norma) + " (" +
                   CategoriasNorma(acciones.norma) + ")\n" + kUso);
      return 2;
    }
    logica.LetAcciones(acciones);
  }
  for (const auto& [tag, texto] : orden.campos) LetPorTag(*frmZapata, tag, texto);
  if (!orden.cargas.empty()) {
    // The callback stands in for the user: it types the loads into the dialog and accepts it. It
    // has to be installed before Ini is called, as it acts when the dialog is shown.
    frmCargas->LetAlMostrar([&](CFormMemoria& frm) {
      for (const auto& [tag, texto] : orden.cargas) LetPorTag(frm, tag, texto);
      logica.GetCargas().Acepta();
    });
    logica.GetCargas().Ini(logica.GetMatHipNMV(), kCoefSCMostrado);
  }

  // Gathers the whole text for standard output: the lines of the proposal first, if there is a
  // sizing, and then the output chosen with --salida. It is written once, further down, so a
  // failed calculation prints nothing there.
  std::string salida;
  if (orden.dimension) {
    std::string propuesta;
    if (!Dimensiona(logica, *orden.dimension, propuesta)) return 1;
    salida = propuesta;
  }
  bool definido = false;
  if (orden.salida == Salida::Armado) {
    // The hook copies the fields of the results dialog when it is shown, so it must be in place
    // before MuestraResultantes. That call is not used for a result, and whether the problem was
    // defined is asked of the problem itself.
    servicios.alMostrarResul = [&](CFormMemoria& frm) { salida += CamposConTag(frm); };
    logica.MuestraResultantes();
    definido = logica.GetProbZap().GetHayZapata();
  } else {
    // This path returns directly whether the problem was defined. The text is gathered in either
    // case, but it is discarded below if it was not.
    definido = logica.CicloCalculo(nullptr, false);
    if (orden.salida == Salida::Campos)
      salida += CamposConTag(*frmZapata);
    else if (orden.salida == Salida::Comprobaciones)
      salida += LineasComprobaciones(logica.GetComprobaciones());
    else if (orden.salida == Salida::Combinaciones)
      salida += LineasCombinaciones(logica.GetCombinaciones());
    else
      salida += logica.GetInforme();
  }
  // An undefined problem ends here, before standard output, the --guarda file and the DXF, so an
  // existing project file is not replaced by a report without results.
  if (!definido) return 1;
  // Without --guarda the text is printed. With --guarda alone it is not, as the report goes to the
  // file; with --guarda and --salida both are written.
  if ((!orden.guarda || orden.salidaDada) && !EscribeSalida(salida)) return 3;
  if (orden.guarda) {
    // The project through the checked writer: a failed write leaves the old file as it was.
    std::string razon;
    if (!EscribeFichero(*orden.guarda, logica.GetInforme(), razon)) {
      EscribeError("error: no se puede escribir " + *orden.guarda + ": " + razon + '\n');
      return 3;
    }
  }
  if (orden.dxf) {
    CConectorDxf conector(*orden.dxf);
    if (!logica.AutoCad(conector)) return 3;  // the session's start has said why
    // Beside the 3D model, the drawing sheet the PDF carries.
    const std::string proyecto =
        orden.datos ? std::filesystem::path(*orden.datos).filename().string() : std::string();
    const CPlano plano =
        PlanoProyecto(logica.GetProbZap(), logica.GetParametros(), proyecto, FechaDeHoy());
    // The session that AutoCad drew into is written to the file only now, together with the
    // dimensioned sheet. A failure gives status 3, though standard output and the --guarda file
    // have already been written by then.
    if (!conector.Guarda(&plano)) {
      EscribeError("error: no se puede escribir " + *orden.dxf + ": " + conector.GetError() + '\n');
      return 3;
    }
  }
  // Tested last, so that all the outputs exist even when the footing does not comply and a script
  // can look at them after a status 5.
  if (orden.exigeCumplir && !CumpleLista(logica.GetComprobaciones())) return 5;
  return 0;
}

// Translates the general order into the one CalculaObra takes. The caller must have checked that
// obra is set, because it is dereferenced. Loads are not carried over, since LeeArgumentos refuses
// them together with --obra, and a missing --tipos becomes 0.
COrdenObra OrdenObra(const COrden& orden) {
  COrdenObra o;
  o.tabla = *orden.obra;
  o.tipos = orden.tipos.value_or(0);
  o.salida = orden.salidaObra;
  o.dxf = orden.dxfObra;
  o.datos = orden.datos;
  o.campos = orden.campos;
  o.parametros = orden.parametros;
  o.terreno = orden.terreno;
  // The code settings travel as optionals, so that "not given" is still distinguishable from a
  // value equal to the default.
  o.codigoCargas.norma = orden.norma;
  o.codigoCargas.categoriaUso = orden.categoriaUso;
  o.codigoCargas.nieve = orden.nieve;
  o.codigoCargas.coeficientes = orden.coeficientes;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  // Beyond the file size limit a write must fail with its error, not end the program unreported.
  std::signal(SIGXFSZ, SIG_IGN);
  CReceptorLineas receptor;
  // Installed before the arguments are read, so that any message from then on has somewhere to go.
  // The receiver is a local of main and stays alive for the whole run.
  InstalaReceptor(&receptor);
  // Without arguments the order is empty, and the program falls through to Calcula with the
  // window's default texts.
  const COrden orden = LeeArgumentos(std::vector<std::string>(argv + 1, argv + argc));
  // A usage error takes precedence over a refused value and is the one that prints the usage text.
  // Both end with status 2, before any mode is chosen.
  if (!orden.errorUso.empty()) return ErrorUso(orden.errorUso);
  if (!orden.errorValor.empty()) {
    EscribeError("error: " + orden.errorValor + '\n');
    return 2;
  }
  // When several modes are given the first test decides: version, help, bar layouts, the building,
  // and only then the single footing.
  if (orden.version) return EscribeSalida(std::string("talvero-calc ") + kVersion + "\n") ? 0 : 3;
  if (orden.ayuda) return EscribeSalida(std::string(kUso) + kAyuda + TextoRangos()) ? 0 : 3;
  if (orden.armados) return Armados(*orden.armados);
  if (orden.obra) return CalculaObra(OrdenObra(orden));
  return Calcula(orden);
}
