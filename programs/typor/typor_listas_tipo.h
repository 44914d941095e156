// The lists a type record owns (users, processes, search fields): read into a vector, and
// replaced by a vector's copy in an allocation of the record's allocator, which frees them.
#pragma once

#include "framework/data/zt_fc_dados.h"
#include "outside/pendora/qd_tip_doc.h"
#include "platform/com/task_allocator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The type record that `registro` holds; null for none.
[[nodiscard]] inline CQDTipDoc* TyporTipoDe(CZTFCDados* registro) {
    return CZTFCDadosClasseTempl<CQDTipDoc>::GetDados(registro);
}

template <class T>
[[nodiscard]] std::vector<T> TyporLeLista(const T* itens, std::uint32_t quantidade) {
    return itens ? std::vector<T>(itens, itens + quantidade) : std::vector<T>();
}

// The list `itens`/`quantidade` becomes `novos`; an allocation that fails leaves it empty.
template <class T>
void TyporGravaLista(T*& itens, std::uint32_t& quantidade, const std::vector<T>& novos) {
    platform::CoTaskMemFree(itens);
    itens = nullptr;
    quantidade = 0;
    if (novos.empty()) return;
    itens = static_cast<T*>(platform::CoTaskMemAlloc(novos.size() * sizeof(T)));
    if (!itens) return;
    std::copy(novos.begin(), novos.end(), itens);
    quantidade = static_cast<std::uint32_t>(novos.size());
}
