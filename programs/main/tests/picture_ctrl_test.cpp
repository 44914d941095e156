// The picture control: it shows the last picture loaded stretched over its whole area; a picture
// that cannot be had (a missing resource, bytes that are no picture) leaves it empty with FALSE;
// the program's picture is its raw resource 135 of type "PNG", found whatever the type's case.
#include "platform/ui/resource/resources.h"
#include "platform/ui/window/wnd.h"
#include "programs/main/picture_ctrl.h"
#include "programs/main/qd_ids.h"
#include "programs/main/qd_recursos.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <QtTest>

#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

// A PNG of one colour, `largura` by `altura`.
std::vector<unsigned char> Png(QColor cor, int largura = 8, int altura = 4) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// The colours of the control's picture at its centre and near its corners.
std::vector<QRgb> Amostras(Wnd& controle) {
    const QImage tela = controle.GetWidget()->grab().toImage();
    const int l = tela.width(), a = tela.height();
    return {tela.pixel(l / 2, a / 2), tela.pixel(1, 1), tela.pixel(l - 2, a - 2)};
}

}  // namespace

class PictureCtrlTest : public QObject {
    Q_OBJECT

    Wnd janela_;
    CPictureCtrl figura_;

private slots:
    void initTestCase() {
        QDRegistraRecursos();
        QVERIFY(janela_.Create(nullptr, 0, {0, 0, 200, 100}));
        QVERIFY(figura_.Create("", {0, 0, 160, 80}, &janela_, IDC_QD_FIGURA));
        janela_.ShowWindow(SW_SHOW);
    }

    // The second picture replaces the first over the whole control: no part of the first stays.
    void loadingTwiceDrawsOnlyTheSecondPicture() {
        const auto vermelho = Png(Qt::red), azul = Png(Qt::blue, 3, 5);
        QVERIFY(figura_.Load(vermelho.data(), vermelho.size()));
        for (QRgb cor : Amostras(figura_)) QCOMPARE(cor, QColor(Qt::red).rgb());
        QVERIFY(figura_.Load(azul.data(), azul.size()));
        for (QRgb cor : Amostras(figura_)) QCOMPARE(cor, QColor(Qt::blue).rgb());
    }

    // A missing resource, a type the program lacks and bytes that are no picture: FALSE, with the
    // reason, and the picture loaded before is gone.
    void aPictureThatCannotBeHadLeavesTheControlEmpty() {
        const auto verde = Png(Qt::green);
        const std::vector<unsigned char> lixo{'n', 'o', 'p', 'e'};
        struct Caso {
            const char* nome;
            std::function<BOOL()> carrega;
            Win32Error erro;
        } casos[] = {
            {"missing id", [this] { return figura_.Load(999, "PNG"); }, 1813},
            {"missing type", [this] { return figura_.Load(IDR_QD_FIGURA, "BMP"); }, 1813},
            {"no picture", [&] { return figura_.Load(lixo.data(), lixo.size()); }, ERROR_INVALID_DATA},
            {"missing file", [this] { return figura_.Load("/nao/existe.png"); }, ERROR_FILE_NOT_FOUND},
        };
        for (const Caso& caso : casos) {
            QVERIFY(figura_.Load(verde.data(), verde.size()));
            QVERIFY2(!caso.carrega(), caso.nome);
            QVERIFY2(!figura_.IsCarregado(), caso.nome);
            QCOMPARE(figura_.GetUltimoErro(), caso.erro);
            const auto* rotulo = qobject_cast<QLabel*>(figura_.GetWidget());
            QVERIFY2(rotulo && rotulo->pixmap().isNull(), caso.nome);
        }
    }

    // The program's picture is its PNG resource, whose type matches in any case.
    void theProgramsPictureIsItsPngResource() {
        const std::optional<std::vector<unsigned char>> bytes = LoadRawResource(IDR_QD_FIGURA, "png");
        QVERIFY(bytes && bytes->size() > 8);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes->data()), 4), QByteArray("\x89PNG"));
        QVERIFY(figura_.Load(IDR_QD_FIGURA, "PNG"));
        QVERIFY(figura_.IsCarregado());
    }
};

QTEST_MAIN(PictureCtrlTest)
#include "picture_ctrl_test.moc"
