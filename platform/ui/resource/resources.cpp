/*
 * Keeps every registered resource in process-wide tables keyed by module and id, each table
 * locking its own mutex, and turns what is stored into pixels or file bytes when loaded.
 * Registration inserts or replaces entries; every load looks in the current resource module first
 * and then in the program's own. Raw resources get one table per upper-cased type, made on first
 * use under a separate mutex. A bitmap or icon comes either from its pixel function or from a PNG
 * decoded by Qt.
 */
#include "platform/ui/resource/resources.h"

#include "platform/system/resource_module.h"
#include "platform/text/codepage.h"

#include <QFile>
#include <QImage>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace platform::ui {

namespace {

// One kind of resource, by module and id.
template <class Value>
class ResourceTable {
public:
    void Add(HMODULE module, UINT id, Value value) {
        const std::lock_guard lock(mutex_);
        // Registering the same module and id again replaces the earlier value rather than keeping
        // both.
        values_.insert_or_assign({module, id}, std::move(value));
    }
    // The resource module's value, else the program's; `from` receives the module it came from.
    [[nodiscard]] std::optional<Value> Find(UINT id, HMODULE* from = nullptr) const {
        const std::lock_guard lock(mutex_);
        // The order makes a resource library's entry win over the program's entry for the same id.
        for (HMODULE module : {ResourceModule(), GetModuleHandle(nullptr)}) {
            if (const auto found = values_.find({module, id}); found != values_.end()) {
                if (from) *from = module;
                // The optional is built from a copy, so the caller keeps its value after the lock
                // is released.
                return found->second;
            }
        }
        return std::nullopt;
    }

private:
    // Mutable so that the const Find can lock it.
    mutable std::mutex mutex_;
    std::map<std::pair<HMODULE, UINT>, Value> values_;
};

// A raw resource is found by id and type: the table's id is one of the type's own table.
struct RawResource {
    String resourcePath;
};

String UpperType(const char* type) {
    // Upper-casing puts "png" and "PNG" in the same table.
    String upper(type ? type : "");
    upper.MakeUpper();
    return upper;
}

struct Tables {
    ResourceTable<String> strings;
    ResourceTable<BitmapSource> bitmaps;
    ResourceTable<BitmapSource> icons;
    ResourceTable<DialogTemplate> dialogs;
    ResourceTable<MenuTemplate> menus;
    ResourceTable<AcceleratorTable> accelerators;
    ResourceTable<ToolBarTemplate> toolBars;
    std::mutex rawMutex;
    std::map<String, ResourceTable<RawResource>> raw;  // by upper-case type
};


Tables& Registered() {
    // A function-local static is built on its first call, with thread-safe initialisation, so
    // registrations made during start-up find it whatever their order.
    static Tables tables;
    return tables;
}

// The table of raw resources of `type`; made on first use.
ResourceTable<RawResource>& RawTable(const char* type) {
    Tables& tables = Registered();
    const std::lock_guard lock(tables.rawMutex);
    // operator[] makes an empty table for an unknown type, so a load of such a type finds nothing;
    // the returned reference stays valid after the lock, since std::map nodes never move when
    // others are inserted.
    return tables.raw[UpperType(type)];
}

Image ImageOfPng(const String& path) {
    // The path is converted to UTF-8 for Qt; ARGB32 gives 32-bit words per pixel, so each scan
    // line can be copied as it stands. A failed decode gives a null QImage and so a null Image.
    const QImage decoded = QImage(QString::fromStdString(Utf8FromAnsi(path.view()))).convertToFormat(QImage::Format_ARGB32);
    if (decoded.isNull()) return {};
    Image image{decoded.width(), decoded.height(), {}};
    // Multiplied in std::size_t so a large width times height cannot overflow int.
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(decoded.constScanLine(y));
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

Image ImageOf(const std::optional<BitmapSource>& source) {
    if (!source) return {};
    // With no pixel function the width and height fields are not used; the image takes the PNG's
    // own size.
    if (!source->pixel) return ImageOfPng(source->resourcePath);
    // A size such as 16 by 0 gives a null image without calling the pixel function.
    if (source->width <= 0 || source->height <= 0) return {};
    Image image{source->width, source->height, {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.pixels.push_back(OpaquePixel(source->pixel(x, y)));
        }
    }
    return image;
}

}  // namespace

void RegisterString(HMODULE module, UINT id, String text) { Registered().strings.Add(module, id, std::move(text)); }
void RegisterBitmap(HMODULE module, UINT id, BitmapSource source) { Registered().bitmaps.Add(module, id, std::move(source)); }
void RegisterIcon(HMODULE module, UINT id, BitmapSource source) { Registered().icons.Add(module, id, std::move(source)); }
void RegisterDialog(HMODULE module, UINT id, DialogTemplate dialog) { Registered().dialogs.Add(module, id, std::move(dialog)); }
void RegisterMenu(HMODULE module, UINT id, MenuTemplate menu) { Registered().menus.Add(module, id, std::move(menu)); }
void RegisterAccelerators(HMODULE module, UINT id, AcceleratorTable table) {
    Registered().accelerators.Add(module, id, std::move(table));
}
void RegisterToolBar(HMODULE module, UINT id, ToolBarTemplate buttons) { Registered().toolBars.Add(module, id, std::move(buttons)); }

void RegisterRawResource(HMODULE module, UINT id, const char* type, String resourcePath) {
    RawTable(type).Add(module, id, {std::move(resourcePath)});
}

BOOL LoadResourceString(UINT id, String& text) {
    const std::optional<String> found = Registered().strings.Find(id);
    if (!found) return FALSE;
    text = *found;
    return TRUE;
}

Image LoadBitmapImage(UINT id) { return ImageOf(Registered().bitmaps.Find(id)); }
Image LoadIconImage(UINT id) { return ImageOf(Registered().icons.Find(id)); }
std::optional<DialogTemplate> LoadDialogTemplate(UINT id, HMODULE* module) {
    return Registered().dialogs.Find(id, module);
}
std::optional<MenuTemplate> LoadMenuTemplate(UINT id) { return Registered().menus.Find(id); }
std::optional<AcceleratorTable> LoadAcceleratorTable(UINT id) { return Registered().accelerators.Find(id); }
std::optional<ToolBarTemplate> LoadToolBarTemplate(UINT id) { return Registered().toolBars.Find(id); }

std::optional<std::vector<unsigned char>> LoadRawResource(UINT id, const char* type) {
    const std::optional<RawResource> found = RawTable(type).Find(id);
    if (!found) return std::nullopt;
    QFile file(QString::fromStdString(Utf8FromAnsi(found->resourcePath.view())));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A file that opens but is empty gives an empty vector, not nothing.
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

BOOL AfxExtractSubString(String& piece, const char* full, int index, char separator) {
    piece.Empty();
    if (!full || index < 0) return FALSE;
    const std::string_view text(full);
    std::size_t start = 0;
    // Each pass moves start just past the next separator: for "Save\nSave file" and index 1, start
    // becomes 5; for index 2 the second search fails and the call answers FALSE.
    for (int skipped = 0; skipped < index; ++skipped) {
        start = text.find(separator, start);
        if (start == std::string_view::npos) return FALSE;
        ++start;
    }
    // When no separator follows, find gives npos and substr clamps the length to the text's end,
    // so index 1 above yields "Save file".
    piece = String(text.substr(start, text.find(separator, start) - start));
    return TRUE;
}

}  // namespace platform::ui
