#pragma once

#include <toml++/toml.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ascii_toml.h"

namespace jubilaire {

// The typed fields of one pack's TOML, each fault a PackError that names the
// pack's own line and column and the entry it was found in.
class PackFields {
 public:
  explicit PackFields(std::string_view fileName);

  // The pack's table; throws for a text toml++ cannot read. With a region, the
  // holidays its lines plainly give to other regions are left unread, their
  // regions put in `named`.
  toml::table parsed(std::string_view text, std::string_view region, std::set<std::string>& named);

  std::string place(TextPlace where) const;
  std::string place(const toml::source_region& where) const;
  [[noreturn]] void fail(const toml::node& where, std::string_view entry, const std::string& what) const;
  const toml::table& tableAt(const toml::node& node, std::string_view name) const;
  void checkKeys(const toml::table& table, std::string_view entry, std::span<const std::string_view> known) const;
  // A text; one that a bulletin shows must have its characters in code page 437.
  std::optional<std::string> text(const toml::table& table, std::string_view key, std::string_view entry,
                                  bool shown = true) const;
  std::string requiredText(const toml::table& table, std::string_view key, std::string_view entry,
                           bool shown = true) const;
  std::optional<int> integer(const toml::table& table, std::string_view key, std::string_view entry, int least,
                             int most) const;
  std::optional<bool> boolean(const toml::table& table, std::string_view key, std::string_view entry) const;
  int colour(const toml::node& node, std::string_view entry, std::string_view key) const;
  int colour(const toml::table& table, std::string_view key, std::string_view entry, int otherwise) const;
  std::vector<int> colours(const toml::table& table, std::string_view key, std::string_view entry) const;
  // A line a bulletin shows is at most 79 columns wide; `what` names it.
  void checkWidth(const toml::node& node, std::string_view entry, std::string_view what, const std::string& line) const;
  std::string textLine(const toml::node& node, std::string_view entry) const;
  std::vector<std::string> textLines(const toml::table& table, std::string_view entry) const;

 private:
  std::string fileName_;
  AsciiToml ascii_;
};

}  // namespace jubilaire
