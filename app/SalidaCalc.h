// SPDX-License-Identifier: GPL-3.0-or-later
// talvero-calc's two outputs: each text goes out whole, in one write where the descriptor takes it.
#pragma once

#include <string_view>

namespace talvero {

// Writes `texto` on standard output: scripts make projects with "> obra.xml", so a full disk
// must not pass for success. False after the one message on standard error.
bool EscribeSalida(std::string_view texto);

// Writes `texto` (whole lines) on standard error, unbuffered as stderr is, in one write so that
// a line is never split among another process's output.
void EscribeError(std::string_view texto);

}  // namespace talvero
