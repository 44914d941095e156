// CZTFCSelecaoLinhas: the block a grid view sends with hint 1 when several rows are selected,
// with the record array it points to.
//
// The grid's handle array may hold 0 handles, which name no row (the totals line): the block
// counts and lists only the others whose row has a record value, each with that value, in handle
// order. Each value is a copy taken as its row is read: reading a later row may reload the
// record cache over an earlier row's slot. The object owns the copies and the record array for
// as long as the views look at the block. User-interface thread.
#pragma once

#include "framework/view/zt_fc_blocos.h"

#include <functional>
#include <memory>
#include <vector>

class CZTFCSelecaoLinhas {
public:
    // `linhaDe` gives the row index of a handle (the grid's), `copiaDe` a copy of the record
    // value of a row, null when it has none (the document's CopiaRegistro).
    CZTFCSelecaoLinhas(const ROWCOL* handles, int quantidade,
                       const std::function<int(ROWCOL)>& linhaDe,
                       const std::function<std::shared_ptr<const void>(int)>& copiaDe);
    CZTFCSelecaoLinhas(const CZTFCSelecaoLinhas&) = delete;
    CZTFCSelecaoLinhas& operator=(const CZTFCSelecaoLinhas&) = delete;

    [[nodiscard]] ZTFC_BLOCO_REGISTROS& GetBloco() { return bloco_; }

private:
    std::vector<std::shared_ptr<const void>> copias_;
    std::vector<const void*> registros_;
    ZTFC_BLOCO_REGISTROS bloco_;
};
