/*
 * Parses the command line, then does one of three jobs on the database: makes an account an
 * administrator, adds a gift code, or serves HTTP until stopped. Run() keeps the order: arguments,
 * hashing processes, database and backend, then the job. Exceptions from any of these reach
 * main(), which prints them to stderr and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <optional>

#include "data/online/GameCollections.h"
#include "engine/core/Strings.h"
#include "platform/PrivateFiles.h"
#include "platform/backend/PasswordHashing.h"
#include "platform/backend/SqliteDatabase.h"
#include "server/HashingProcesses.h"
#include "server/HttpServer.h"
#include "server/PostgresDatabase.h"

namespace qm {
namespace {

struct Arguments {
  std::string listen = "127.0.0.1:8080";
  std::filesystem::path dataFolder = "quillmoor-server-data";
  std::string databaseUrl;
  HttpServerOptions http;
  std::string accountName;
  std::string giftcode;
  std::filesystem::path giftcodeFile;
};

// With a URL the data folder is not created here, though HttpOptionsOf() still looks there for
// remote_config.json.
std::unique_ptr<Database> OpenDatabase(const Arguments& arguments) {
  if (!arguments.databaseUrl.empty()) return OpenPostgresDatabase(arguments.databaseUrl);
  CreatePrivateFolder(arguments.dataFolder);
  return OpenSqliteDatabase(arguments.dataFolder);
}

HttpServerOptions HttpOptionsOf(const Arguments& arguments) {
  // Splits at the last colon, so an IPv6 host keeps its own: "[::1]:8080" gives the host "::1" and
  // the port 8080. A missing colon or a port that is no number becomes -1 and meets the same error
  // as 70000.
  const size_t colon = arguments.listen.rfind(':');
  const int64_t port = colon == std::string::npos ? -1 : ParseInteger(arguments.listen.substr(colon + 1)).value_or(-1);
  if (port < 0 || port > UINT16_MAX) throw std::runtime_error("--listen takes HOST:PORT.");
  HttpServerOptions options = arguments.http;
  options.host = ReplaceAll(ReplaceAll(arguments.listen.substr(0, colon), "[", ""), "]", "");
  options.port = static_cast<int>(port);
  options.configFile = arguments.dataFolder / "remote_config.json";
  return options;
}

/// The game expects the list of rewards as a text; the operator may write it as plain JSON.
Json ReadGiftcode(const std::filesystem::path& path) {
  std::ifstream file(path);
  Json document = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}), path.string());
  if (document["rewards"].IsArray()) document.Set("rewards", document["rewards"].Dump());
  return document;
}

int Run(int argc, char** argv) {
  Arguments arguments;
  CLI::App app(
      "Quillmoor's online service: accounts, backups, leaderboards, gift codes, the time and the configuration.");
  app.set_version_flag("--version", QUILLMOOR_VERSION);
  // Lets the general options follow a subcommand too, as in `add-admin ann --data-dir x`.
  // Subcommands inherit this when they are added, so it has to come before them.
  app.fallthrough();
  app.add_option("--listen", arguments.listen, "HOST:PORT; port 0 takes any free one")->capture_default_str();
  app.add_option("--data-dir", arguments.dataFolder, "Holds the SQLite database and remote_config.json")
      ->capture_default_str();
  app.add_option("--database", arguments.databaseUrl, "postgresql://... to use in place of SQLite");
  CLI::Option* certificate = app.add_option("--certificate", arguments.http.certificate, "PEM file; turns TLS on");
  // Each of the two options needs the other, so a certificate without its key, or a key alone, is
  // refused while parsing.
  certificate->needs(
      app.add_option("--key", arguments.http.privateKey, "PEM file of the certificate's key")->needs(certificate));

  CLI::App* addAdmin =
      app.add_subcommand("add-admin", "Make an existing account an administrator, and print its user id");
  addAdmin->add_option("account", arguments.accountName)->required();
  CLI::App* addGiftcode = app.add_subcommand("add-giftcode", "Add a gift code from a JSON file");
  addGiftcode->add_option("code", arguments.giftcode)->required();
  addGiftcode->add_option("file", arguments.giftcodeFile)->required()->check(CLI::ExistingFile);
  // Returns from Run() on a parse error, and also after --help or --version, before the database
  // is opened.
  CLI11_PARSE(app, argc, argv);

  // Before the database is opened and any thread starts, which the hashing processes would share.
  std::optional<HashingProcesses> hashing;
  // Only serving needs the hashers. Declared before `backend`, they are destroyed after it, so its
  // reference to them stays valid.
  if (!*addAdmin && !*addGiftcode) hashing.emplace(PasswordHashing::kThreads);
  Backend backend(OpenDatabase(arguments), GameCollections());
  if (hashing) backend.GetAccounts().UseHasher(*hashing);
  if (*addAdmin) {
    fmt::print("{}\n", backend.GetAccounts().MakeAdmin(arguments.accountName));
  } else if (*addGiftcode) {
    AddGiftcode(backend, arguments.giftcode, ReadGiftcode(arguments.giftcodeFile));
  } else {
    Serve(backend, HttpOptionsOf(arguments));
  }
  return 0;
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
  try {
    return qm::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "quillmoor-server: {}\n", error.what());
    return 1;
  }
}
