// The location form's validators, in the order the framework runs them (it stops at the first
// that fails): required code and description, a code not stored by another location, a first
// level that is a digit, a parent title that exists, the levels of the group's mask, no title
// with children turned analytic, and a capacity of digits up to 2147483647. User-interface thread.
#pragma once

class CLocanFormView;

void LocanAdicionaValidadores(CLocanFormView& form);

// True for an empty text or digits alone up to 2147483647 (what "%d" shows back).
[[nodiscard]] bool LocanQuantidadeValida(const char* szTexto);
