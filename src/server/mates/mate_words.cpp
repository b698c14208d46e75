/*
 * Holds the fixed names, chat lines and starting teams of the simulated players and hands them out
 * as read-only views. Names and Chats choose a table by script, and Teams gives the whole seed
 * list. TeamMates reads Names and Teams when it seeds the database and Chats when a mate speaks.
 * Names are taken by position and chat lines by a seeded draw, so moving an entry changes what a
 * given seed produces.
 */
#include "server/mates/mate_words.h"

#include <array>

namespace zindora::server {
namespace {

// The array sizes are written out, so a table with an entry too few still compiles and ends in an
// empty name.
constexpr std::array<std::string_view, 24> kLatinNames = {
    "Mia",  "Oliver", "Ava",   "Leo",  "Sophie", "Noah",  "Emma",   "Jack", "Lily", "Finn", "Chloe", "Max",
    "Ruby", "Oscar",  "Grace", "Theo", "Zoe",    "Felix", "Hannah", "Milo", "Isla", "Toby", "Nora",  "Sam"};
constexpr std::array<std::string_view, 24> kChineseNames = {
    "小雨", "阿杰", "明明", "糖糖", "小鹿", "星星", "乐乐", "豆豆", "小琳", "阿宝", "飞飞", "果果",
    "月儿", "小虎", "晨晨", "甜甜", "大熊", "妞妞", "小可", "阳阳", "青青", "浩浩", "朵朵", "小米"};
constexpr std::array<std::string_view, 24> kSpanishNames = {
    "Lucía",  "Mateo",  "Sofía", "Alejandro", "Valentina", "Diego",  "Camila", "Martín",
    "Paula",  "Hugo",   "Elena", "Pablo",     "Carmen",    "Álvaro", "Marta",  "Iván",
    "Noelia", "Javier", "Irene", "Sergio",    "Begoña",    "Raúl",   "Nuria",  "Íñigo"};

constexpr std::array<std::string_view, 8> kLatinChats = {"Hi team!",
                                                         "Anyone need lives?",
                                                         "That last level was tough",
                                                         "Good luck everyone!",
                                                         "Thanks for the help!",
                                                         "Almost at level 200!",
                                                         "Who else loves the ducks?",
                                                         "Back again, let's go"};
constexpr std::array<std::string_view, 8> kChineseChats = {"大家好！",       "谁需要体力？", "这一关太难了",
                                                           "加油！",         "谢谢帮忙！",   "今天过了十关",
                                                           "我最喜欢小黄鸭", "一起冲榜吧"};
constexpr std::array<std::string_view, 8> kSpanishChats = {
    "¡Hola equipo!",          "¿Alguien necesita vidas?", "Este nivel es difícil",   "¡Vamos, equipo!",
    "¡Gracias por la ayuda!", "Ya casi llego al 300",     "Me encantan los patitos", "¡A por todas!"};

// Seeding fills the teams in this order from one pool of players, so an early large team can leave
// later ones short of members or of writers in their script. The last number in each row is an
// aim, 102 in all, and a team gets fewer when no free player is left who meets its required level.
constexpr std::array<MateWords::TeamSeed, 12> kTeams = {{
    {"Toy Box Heroes", "Friendly team, everyone welcome. Help a mate, get a coin!", MateScript::Latin, "Open",
     0, 12},
    {"Puzzle Pals", "Casual players who like to chat.", MateScript::Latin, "Open", 0, 6},
    {"星星俱乐部", "每天上线，互相送体力！", MateScript::Chinese, "Open", 0, 8},
    {"Los Juguetones", "Equipo activo, ayudamos con vidas.", MateScript::Spanish, "Open", 50, 7},
    {"Rocket Ducks", "Ask to join, we answer fast.", MateScript::Latin, "Close", 0, 9},
    {"甜甜圈小队", "只收一百级以上的玩家", MateScript::Chinese, "Close", 100, 5},
    {"Estrellas Brillantes", "Para jugadores con experiencia.", MateScript::Spanish, "Open", 150, 10},
    {"Cozy Corner", "Small and quiet, apply to join.", MateScript::Latin, "Close", 50, 4},
    {"快乐拼拼", "人满了，欢迎下次再来", MateScript::Chinese, "Open", 0, 30},
    {"Club Rompecabezas", "Pide entrar y te aceptamos.", MateScript::Spanish, "Close", 0, 6},
    {"Star Catchers", "We play every evening.", MateScript::Latin, "Open", 100, 3},
    {"Los Patitos", "Equipo nuevo, ¡únete!", MateScript::Spanish, "Open", 0, 2},
}};

}  // namespace

// The views point at constants with static lifetime, so callers may keep them.
std::span<const std::string_view> MateWords::Names(MateScript script) {
    switch (script) {
        case MateScript::Latin: return kLatinNames;
        case MateScript::Chinese: return kChineseNames;
        case MateScript::Spanish: return kSpanishNames;
    }
    // Reached only by a value outside the three scripts, such as a cast from a bad number; Latin
    // keeps the result from being empty.
    return kLatinNames;
}

std::span<const std::string_view> MateWords::Chats(MateScript script) {
    switch (script) {
        case MateScript::Latin: return kLatinChats;
        case MateScript::Chinese: return kChineseChats;
        case MateScript::Spanish: return kSpanishChats;
    }
    return kLatinChats;
}

std::span<const MateWords::TeamSeed> MateWords::Teams() {
    return kTeams;
}

}  // namespace zindora::server
