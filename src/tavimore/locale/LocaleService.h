#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::locale {

// The locale bundle loader: the texts every display shows, looked up by
// bundle name and key. Registered on the scene as the object "LocaleService".
//
// A bundle of a locale is the file "locale/" + locale + "/" + bundle + ".txt"
// under the application's asset folder, UTF-8, one text per line:
//   KEY=text
// "#" as the first non-blank character makes a comment line; blank lines are
// ignored. The key is trimmed of blanks and tabs; the text is everything after
// the first "=", as it stands (it may hold "=" itself). With line-break
// conversion the two characters "\" and "n" in a text become a line break.
// "{0}", "{1}", ... in a text are filled by getString.
//
// Bad bundles never stop the program: a line that is neither blank, nor a
// comment, nor a key with "=" is skipped with a trace line naming the file and
// the line; a missing or unreadable file is traced and its texts stay empty.
// A key given twice keeps its last text.
//
// Texts are loaded on the main thread before the displays ask for them; the
// lookups only read.
class LocaleService : public runtime::Object {
    ORVIK_CLASS(LocaleService)
public:
    // assetFolder: the folder that holds "locale/"; localeChain: the locales
    // searched for a key, in order.
    explicit LocaleService(std::string assetFolder = {}, std::vector<std::string> localeChain = {"en_US"});

    const std::string& assetFolder() const noexcept { return _assetFolder; }
    const std::vector<std::string>& localeChain() const noexcept { return _localeChain; }

    // The path of a bundle file: assetFolder + "/locale/" + locale + "/" +
    // bundle + ".txt" ("locale/..." relative to the working folder when the
    // asset folder is empty).
    std::string bundlePath(std::string_view locale, std::string_view bundle) const;

    // Reads one bundle file and adds its texts. False (and a trace line) when
    // the file cannot be read; the texts loaded before stay as they were.
    bool loadBundle(const std::string& locale, const std::string& bundle, bool convertLineBreaks = true);
    // Reads the bundles one after the other; true when every file was read.
    // A file that fails does not stop the others.
    bool loadBundles(const std::string& locale, const std::vector<std::string>& bundles,
                     bool convertLineBreaks = true);

    // Adds the texts of a bundle given as text; `sourceName` names it in the
    // trace lines. Returns the number of lines skipped as malformed.
    int addBundleText(const std::string& locale, const std::string& bundle, std::string_view text,
                      bool convertLineBreaks = true, std::string_view sourceName = {});

    // Whether a locale of the chain has a text under that key.
    bool hasString(std::string_view bundle, std::string_view key) const;

    // The text of the first locale of the chain that has the key, with its
    // placeholders filled from `parameters` (see substitute); the empty text
    // when no locale of the chain has it.
    std::string getString(std::string_view bundle, std::string_view key,
                          const std::vector<runtime::Value>& parameters = {}) const;

    // "{i}" replaced by the text form of values[i] (Value::toString), for
    // every i below the number of values; a placeholder without a value, or
    // any other brace, stays as it stands. One pass: inserted values are never
    // searched for placeholders themselves.
    static std::string substitute(std::string_view text, const std::vector<runtime::Value>& values);

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    // Locale -> bundle -> key -> text.
    using Bundles = std::map<std::string, std::map<std::string, Texts, std::less<>>, std::less<>>;

    const std::string* find(std::string_view bundle, std::string_view key) const;

    std::string _assetFolder;
    std::vector<std::string> _localeChain;
    Bundles _bundles;
};

using LocaleServicePtr = std::shared_ptr<LocaleService>;

}  // namespace tavimore::locale
