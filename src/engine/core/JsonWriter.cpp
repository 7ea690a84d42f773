/*
 * Turns a `Json` value into text. `Dump` makes one `Writer`, whose `Write` picks the form by the
 * value's kind and comes back to itself through `WriteAll` for the entries of arrays and objects.
 * Everything is appended to the same `text`, and `depth` tells `BreakLine` how far to indent.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/JsonQuote.h"

namespace qm {
namespace {

class Writer {
 public:
  explicit Writer(int indent) : indent(indent) {}

  void Write(const Json& json) {
    if (json.IsObject()) return WriteAll(json.AsObject(), '{', '}');
    if (json.IsArray()) return WriteAll(json.AsArray(), '[', ']');
    if (json.IsString()) return WriteString(json.AsString());
    if (json.IsInteger()) return void(text += fmt::format_int(json.AsInteger()).c_str());
    if (json.IsNumber()) return WriteReal(json.AsNumber());
    text += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
  }

  std::string text;

 private:
  void Write(const Json::Member& member) {
    WriteString(member.key);
    text += indent > 0 ? ": " : ":";
    Write(member.value);
  }

  template <class Entry>
  void WriteAll(const std::vector<Entry>& entries, char opening, char closing) {
    text += opening;
    ++depth;
    for (const Entry& entry : entries) {
      if (&entry != entries.data()) text += ',';
      BreakLine();
      Write(entry);
    }
    --depth;
    // `depth` is lowered first, so the closing bracket lines up with the line that opened it; an
    // empty list stays `[]`.
    if (!entries.empty()) BreakLine();
    text += closing;
  }

  void WriteString(const std::string& string) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(string.begin(), string.end(), isPlain)) {
      text.append(1, '"').append(string).append(1, '"');
    } else {
      text += QuoteJson(string);
    }
  }

  /// The shortest digits that read back as the same number. Written through fmt's formatting, which its library has
  /// compiled, rather than its writing of a number, which each file that calls it compiles for itself.
  void WriteReal(double number) {
    // JSON has no infinity or not-a-number.
    const std::string digits = std::isfinite(number) ? fmt::format("{}", number) : "null";
    text += digits;
    // 5.0 formats as `5` and becomes `5.0`, so it still reads as a real; `1e+20` and `null`
    // contain letters and stay as they are.
    if (digits.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  }

  void BreakLine() {
    if (indent > 0) text.append(1, '\n').append(static_cast<size_t>(indent) * depth, ' ');
  }

  int indent;
  int depth = 0;
};

}  // namespace

std::string Json::Dump(int indent) const {
  Writer writer(indent);
  writer.Write(*this);
  // A member of a local is not moved by itself on return.
  return std::move(writer.text);
}

}  // namespace qm
