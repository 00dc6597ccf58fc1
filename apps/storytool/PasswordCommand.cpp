/*
 * Reads a password from standard input, hashes it with libsodium and prints the hash string.
 * Prompts and errors go to stderr, so stdout carries nothing but the hash and can be redirected.
 * At a terminal the password is typed twice with echo off; piped input is read once, since it
 * cannot be mistyped unseen.
 */
#include "PasswordCommand.h"

#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Wipes the text's bytes before its memory goes back to the allocator.
struct PasswordText {
    std::string text;
    ~PasswordText() { sodium_memzero(text.data(), text.size()); }
};

// Turns the terminal's echo off for as long as it lives (nothing when input is no terminal).
class EchoOff {
public:
    EchoOff() {
        if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // Set only when the change took effect, so the destructor never restores settings that
        // were not saved. TCSAFLUSH also discards input typed before the prompt.
        active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    // A copy would restore the terminal a second time, perhaps while another object still wants
    // echo off.
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved_ {};
    bool active_ = false;
};

bool ReadLine(const char* prompt, bool terminal, PasswordText& into) {
    if (terminal) std::fprintf(stderr, "%s", prompt);
    bool read = false;
    {
        // The inner block ends right after the read, which turns echo back on before anything else
        // is printed.
        EchoOff quiet;
        read = static_cast<bool>(std::getline(std::cin, into.text));
    }
    // The user's Enter was not echoed, so the line break has to be printed here.
    if (terminal) std::fprintf(stderr, "\n");
    // Input with Windows line endings leaves a carriage return that would otherwise become part of
    // the password.
    if (!into.text.empty() && into.text.back() == '\r') into.text.pop_back();
    return read;
}

} // namespace

int RunPasswordCommand(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: storytool password   (the password is read from standard input)\n");
        return 2;
    }
    if (sodium_init() < 0) {
        std::fprintf(stderr, "storytool: the password library could not start\n");
        return 1;
    }
    const bool terminal = isatty(STDIN_FILENO);
    PasswordText password;
    if (!ReadLine("New designer password: ", terminal, password) || password.text.empty()) {
        std::fprintf(stderr, "storytool: no password was given\n");
        return 1;
    }
    if (terminal) {
        PasswordText again;
        if (!ReadLine("Again: ", terminal, again) || again.text != password.text) {
            std::fprintf(stderr, "storytool: the two passwords differ\n");
            return 1;
        }
    }
    // The string holds the salt and the cost limits beside the hash, so verifying needs no other
    // stored value.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.text.data(), password.text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        std::fprintf(stderr, "storytool: not enough memory to hash the password\n");
        return 1;
    }
    std::printf("%s\n", hash);
    return 0;
}
