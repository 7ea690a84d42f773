/*
 * Fills the gaps in the language tables by machine translation. For each table that exists, apart
 * from English and Vietnamese, it sends every empty entry's key to the service, repairs the markup
 * in the answer and writes the table back. Requests run one at a time, each waiting for its
 * answer. A failed one leaves its entry empty, so that a later run asks for it again.
 */
#include "foundation/localize/Translator.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Strings.h"
#include "platform/Http.h"

namespace qm {
namespace {

/// The service takes markup for words, and spaces or even translates it.
struct Repair {
  std::string_view damaged;
  std::string_view sound;
  // When empty, the repair applies to every language.
  std::optional<LanguageID> onlyIn = {};
};

// Applied from top to bottom, each to the result of the one before, so the order matters. "< /
// color>" becomes "</ color>" and then "</color>". Were the Japanese " color>" repair to run
// before "</ ", it would turn "</ color>" into "</ </color>".
constexpr Repair kRepairs[] = {
    {"color = ", "color="},
    {"< ", "<"},
    {" >", ">"},
    {"</ ", "</"},
    {" :", ":"},
    {"{ ", "{"},
    {" }", "}"},
    {"{0} {0}", "{0} </color>", LanguageID::Japanese},
    {" color>", " </color>", LanguageID::Japanese},
    {"</color></color>", "</color>", LanguageID::Japanese},
    {"<color=kuning>", "<color=yellow>", LanguageID::Indonesian},
};

std::string Repaired(std::string text, LanguageID language) {
  for (const Repair& repair : kRepairs) {
    if (repair.onlyIn.value_or(language) == language) text = ReplaceAll(text, repair.damaged, repair.sound);
  }
  return text;
}

// Indonesian is sent under its older code, "IN", instead of the "ID" that its ISO code would give;
// Russian is simply "RU".
std::string TargetCode(LanguageID language) {
  return language == LanguageID::Indonesian ? "IN" : ToUpper(LocalizeManager::IsoCode(language));
}

HttpResponse SendAndWait(HttpRequest request) {
  HttpResponse answer;
  Http& http = Service<Http>();
  // The callback writes into the local `answer`, so this function must not return while the
  // request is still waiting.
  http.Send(std::move(request), {Owner::Forever(), [&answer](HttpResponse response) { answer = std::move(response); }});
  for (; http.IsWaiting(); http.Deliver()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return answer;
}

/// The table stays whole if the writing fails half way.
void WriteTable(const std::filesystem::path& file, const Json& table) {
  const std::filesystem::path draft = file.string() + ".new";
  // `std::endl` flushes, so a failed write shows in the stream's state before it is tested. The
  // temporary stream is closed at the end of the condition, before the draft is renamed.
  if (!(std::ofstream(draft) << table.Dump(2) << std::endl))
    throw std::runtime_error(draft.string() + " cannot be written.");
  std::filesystem::rename(draft, file);
}

}  // namespace

std::string Translator::Translate(const std::string& text, LanguageID language) const {
  if (text.empty()) return {};
  const HttpResponse response = SendAndWait({.url = serviceUrl,
                                             .method = "POST",
                                             .form = {{"Content-Type", "application/json; charset=utf-8"},
                                                      {"key", accessKey},
                                                      {"target", TargetCode(language)},
                                                      {"format", "text"},
                                                      {"q", text}}});
  const Json answer = Json::TryParse(response.body).value_or(Json());
  const Json* result = answer.FindPointer("/data/translations/0/translatedText");
  // A successful status is not enough: the body must also hold a text at the expected place.
  if (response.IsSuccess() && result && result->IsString()) return Repaired(result->AsString(), language);
  fmt::print(stderr, "No translation (status {}) of: {}\n", response.status, text);
  return {};
}

int Translator::ScanFileAndTranslate(const std::filesystem::path& folder) const {
  int missing = 0;
  for (const LanguageID language : EnumValues<LanguageID>()) {
    const std::filesystem::path file = folder / LocalizeManager::FileName(language);
    // Relies on English and Vietnamese being the first two values of `LanguageID`.
    if (language > LanguageID::Vietnamese && std::filesystem::exists(file)) missing += TranslateFile(file, language);
  }
  return missing;
}

int Translator::TranslateFile(const std::filesystem::path& file, LanguageID language) const {
  std::ifstream input(file);
  Json table = Json::Parse(std::string(std::istreambuf_iterator<char>(input), {}), file.string());
  fmt::print("Begin-{}\n", ToString(language));
  int asked = 0;
  int missing = 0;
  for (auto& [key, value] : table.AsObject()) {
    // Entries that already have a text are kept, so corrections made by hand survive another run.
    if (key.empty() || !value.AsString().empty()) continue;
    value = Translate(key, language);
    ++asked;
    if (value.AsString().empty()) ++missing;
  }
  fmt::print("Done-{}-{}\n", ToString(language), asked);
  WriteTable(file, table);
  return missing;
}

}  // namespace qm
