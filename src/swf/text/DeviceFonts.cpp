#include "swf/text/DeviceFonts.h"

#include "swf/text/DeviceFace.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>

namespace swf::text {
namespace {

struct FamilyGroup {
    std::initializer_list<const char16_t*> names;     // as movies write them, compared loosely
    std::initializer_list<const char16_t*> families;  // installed families, best first
};

const QStringList& sansFamilies() {
    static const QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                         QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                                         QStringLiteral("Noto Sans CJK JP")};
    return families;
}

// Generic names and the fonts Windows and Mac OS movies name most, mapped to free families
// that look alike (metric-compatible ones first, so text wraps where its author saw it wrap).
const FamilyGroup kGroups[] = {
    {{u"_sans", u"arial", u"helvetica", u"verdana", u"tahoma", u"trebuchetms", u"segoeui", u"lucidagrande",
      u"lucidasans", u"arialnarrow", u"centurygothic", u"sans", u"sans-serif"},
     {u"Liberation Sans", u"Arimo", u"DejaVu Sans", u"Noto Sans", u"Noto Sans CJK JP"}},
    {{u"_serif", u"timesnewroman", u"times", u"georgia", u"garamond", u"bookantiqua", u"palatinolinotype", u"palatino",
      u"serif"},
     {u"Liberation Serif", u"Tinos", u"DejaVu Serif", u"Noto Serif", u"Noto Serif CJK JP"}},
    {{u"_typewriter", u"couriernew", u"courier", u"lucidaconsole", u"consolas", u"monaco", u"monospace"},
     {u"Liberation Mono", u"Cousine", u"DejaVu Sans Mono", u"Noto Sans Mono CJK JP"}},
    {{u"_ゴシック", u"msゴシック", u"msgothic", u"mspゴシック", u"mspgothic", u"msuigothic", u"msuiゴシック", u"osaka",
      u"osaka-等幅", u"メイリオ", u"meiryo", u"meiryoui", u"游ゴシック", u"yugothic", u"ヒラギノ角ゴpron",
      u"ヒラギノ角ゴprow3", u"hiraginokakugothicpro", u"hgゴシックm", u"hgpゴシックm"},
     {u"Noto Sans CJK JP", u"IPAexGothic", u"IPAGothic", u"VL Gothic", u"TakaoGothic"}},
    {{u"_明朝", u"ms明朝", u"msmincho", u"msp明朝", u"mspmincho", u"游明朝", u"yumincho", u"ヒラギノ明朝pron",
      u"ヒラギノ明朝prow3", u"hiraginominchopro", u"hg明朝b", u"hgp明朝b"},
     {u"Noto Serif CJK JP", u"IPAexMincho", u"IPAMincho", u"TakaoMincho"}},
    {{u"_等幅"}, {u"Noto Sans Mono CJK JP", u"IPAGothic", u"DejaVu Sans Mono"}},
};

// Full-width letters and spaces are how Japanese systems spell "ＭＳ Ｐゴシック"; compatibility
// normalisation turns them into the plain letters of the table.
QString looseName(const QString& name) {
    QString loose = name.normalized(QString::NormalizationForm_KC).toLower();
    loose.remove(u' ');
    return loose;
}

const FamilyGroup* groupFor(const QString& name) {
    const QString loose = looseName(name);
    for (const FamilyGroup& group : kGroups)
        for (const char16_t* known : group.names)
            if (loose == QStringView(known)) return &group;
    // Names not in the table still tell their kind.
    auto has = [&](const char16_t* word) { return loose.contains(QStringView(word)); };
    if (has(u"ゴシック") || has(u"gothic") || has(u"ｺﾞｼｯｸ")) return &kGroups[3];
    if (has(u"明朝") || has(u"mincho")) return &kGroups[4];
    if (has(u"mono") || has(u"courier")) return &kGroups[2];
    if (has(u"sans")) return &kGroups[0];
    if (has(u"serif") || has(u"roman")) return &kGroups[1];
    return nullptr;
}

const QSet<QString>& installedFamilies() {
    static const QSet<QString> installed = [] {
        const QStringList families = QFontDatabase::families();
        return QSet<QString>(families.begin(), families.end());
    }();
    return installed;
}

QRawFont rawFont(const QString& family, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(DeviceFonts::kUnitsPerEm);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QRawFont::fromFont(font);
}

}  // namespace

DeviceFonts::DeviceFonts(const QString& fontFile) : fontFile_(fontFile) {
    if (fontFile.isEmpty()) return;
    QRawFont font(fontFile, kUnitsPerEm, QFont::PreferNoHinting);
    if (font.isValid()) onlyFont_.push_back(std::move(font));
}

DeviceFonts DeviceFonts::none() {
    DeviceFonts fonts;
    fonts.none_ = true;
    return fonts;
}

QStringList DeviceFonts::installedFamilyNames() { return QFontDatabase::families(); }

QStringList DeviceFonts::familiesFor(const QString& name) const {
    // A family the movie names may be installed as it is; the generic names are no family.
    QStringList wanted;
    if (!name.startsWith(u'_')) wanted.push_back(name.trimmed());
    if (const FamilyGroup* group = groupFor(name)) {
        for (const char16_t* family : group->families) wanted.push_back(QString::fromUtf16(family));
    } else {
        wanted += sansFamilies();
    }
    // Japanese text in a Latin font's place, and Latin text in a Japanese one's.
    wanted += {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("DejaVu Sans")};
    QStringList families;
    for (const QString& family : wanted)
        if (installedFamilies().contains(family) && !families.contains(family)) families.push_back(family);
    return families;
}

std::unique_ptr<FontFace> DeviceFonts::open(const QString& name, bool bold, bool italic) const {
    if (none_ || !fontFile_.isEmpty()) return std::make_unique<DeviceFace>(onlyFont_, false);
    std::vector<QRawFont> fonts;
    for (const QString& family : familiesFor(name)) {
        QRawFont font = rawFont(family, bold, italic);
        if (font.isValid()) fonts.push_back(std::move(font));
    }
    return std::make_unique<DeviceFace>(std::move(fonts), true);
}

}  // namespace swf::text
