// The launch modes of Dossar (modos: modes): the switches V (register the caller's document and
// link it), B (browse the documents linked to the caller's origins) and R (register from the
// caller's data), each followed by the path of the caller's parameter file.
#pragma once

#include "util/text/zt_string.h"

class CZTFCParametros;

struct CDossarModos {
    bool bV = false;
    bool bB = false;
    bool bR = false;
    // The parameter file's path: the whole text after the letter of the given switch's last
    // occurrence, of V, B and R the last found in that order (caminho: path).
    CZTString strCaminho;

    [[nodiscard]] bool Algum() const { return bV || bB || bR; }
};

// The launch switches of the command line, letters as typed (upper case). The path is taken from
// the list of whole switches, so that it keeps every character a long path has and every
// occurrence of its letter.
[[nodiscard]] CDossarModos LeModosLancamento(const CZTFCParametros& parametros);
