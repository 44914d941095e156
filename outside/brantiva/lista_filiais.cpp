/*
 * Backs the picker's tick list with a QListWidget created over a platform window. Each line
 * carries its branch code in Qt::UserRole and a check box. Every item change is forwarded to the
 * parent window as WM_COMMAND with the list's ID and code 1. The accessors look the widget up
 * again on each call.
 */
#include "outside/brantiva/lista_filiais.h"

#include "platform/text/codepage.h"

#include <QListWidget>

namespace {

// Null when the window's widget is not a QListWidget, as before Create.
QListWidget* Lista(const platform::ui::Wnd& janela) { return qobject_cast<QListWidget*>(janela.GetWidget()); }

}  // namespace

platform::BOOL CListaFiliais::Create(platform::ui::Wnd* parent, platform::UINT id, const platform::ui::Rect& rect) {
    auto* lista = new QListWidget;
    lista->setUniformItemSizes(true);  // a thousand branches fill at once
    if (!CreateOver(lista, parent, id)) return platform::FALSE;
    MoveWindow(rect, platform::FALSE);
    // With lista as the context object, the lambda is disconnected when the widget is destroyed;
    // the ID and the parent are read at send time.
    QObject::connect(lista, &QListWidget::itemChanged, lista, [this](QListWidgetItem*) {
        if (Wnd* dono = GetParent()) dono->SendMessage(platform::ui::WM_COMMAND, platform::MAKEWPARAM(static_cast<platform::WORD>(GetDlgCtrlID()), 1));
    });
    return platform::TRUE;
}

void CListaFiliais::AdicionaFilial(std::uint16_t filial, const platform::String& nome, bool marcada) {
    QListWidget* lista = Lista(*this);
    if (!lista) return;
    // nome is converted from the ANSI code page to UTF-8 for Qt.
    const std::string texto = std::to_string(filial) + " - " + platform::Utf8FromAnsi(nome.view());
    auto* item = new QListWidgetItem(QString::fromStdString(texto));
    item->setData(Qt::UserRole, filial);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    // Blocks every signal of the list while the item goes in, so filling sends the dialog no
    // command.
    const QSignalBlocker calado(lista);
    lista->addItem(item);
}

int CListaFiliais::GetQuantidade() const {
    const QListWidget* lista = Lista(*this);
    return lista ? lista->count() : 0;
}

std::uint16_t CListaFiliais::GetFilial(int indice) const {
    // indice must lie in 0 to GetQuantidade() - 1 on a created list; the same holds for GetMarcada
    // and SetMarcada.
    return static_cast<std::uint16_t>(Lista(*this)->item(indice)->data(Qt::UserRole).toUInt());
}

bool CListaFiliais::GetMarcada(int indice) const { return Lista(*this)->item(indice)->checkState() == Qt::Checked; }

void CListaFiliais::SetMarcada(int indice, bool marcada) {
    // On a listed item this emits itemChanged, so the dialog is told just as it is for a user's
    // tick.
    Lista(*this)->item(indice)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> CListaFiliais::GetMarcadas() const {
    std::vector<int> marcadas;
    for (int indice = 0; indice < GetQuantidade(); ++indice) {
        if (GetMarcada(indice)) marcadas.push_back(GetFilial(indice));
    }
    return marcadas;
}
