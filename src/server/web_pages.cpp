/*
 * Holds the terms of use and the privacy policy as fixed HTML pages built into the program, so
 * serving them reads no file and depends on no state.
 */
#include "server/web_pages.h"

namespace zindora::server {

// The view points at a string literal, which lives as long as the program, so callers may keep it
// without a copy. What deletion erases is left to the privacy policy, so the two texts have to
// agree.
std::string_view TermsOfUsePage() {
    // The raw literal ends at the first closing parenthesis followed directly by a double quote;
    // quotes and parentheses are otherwise free in the text.
    return R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Zindora 3D: terms of use</title></head>
<body>
<h1>Terms of use</h1>
<p>Zindora 3D is a puzzle game. This copy talks to a game service that runs on your own computer:
it answers only this computer (the loopback address) and sends nothing anywhere else.</p>
<p>The game and its service are given as they are, without any promise that they work for a purpose
or keep your progress for ever. Purchases, ads and platform sign-in in this copy are simulations: no
money is taken, no ad network is called and no Facebook, Google or Apple account is checked.</p>
<p>You may delete your account at any time from the game's settings; the privacy policy says what
that erases.</p>
</body></html>
)";
}

// Nothing ties these statements to the code they describe: a change to what is stored, digested,
// logged or deleted has to be carried into the text by hand.
std::string_view PrivacyPolicyPage() {
    return R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Zindora 3D: privacy policy</title></head>
<body>
<h1>Privacy policy</h1>
<p>The game service runs on your computer and keeps its data in one SQLite database in its data
folder. Nothing leaves the computer.</p>
<h2>What it keeps</h2>
<ul>
<li>For each account: a number that is its user id, the kind of login (guest, facebook, google or
apple), a SHA-256 digest of the login's id (for a guest, the game's random device id; for a platform
sign-in, the account name typed into the simulated sign-in sheet), the display name that came with a
platform sign-in (empty for a guest), and the time the account was made.</li>
<li>For each login: a SHA-256 digest of its access token and the time it was given. Tokens do not
expire; deleting the account revokes them.</li>
<li>The game tables that the game uploads, exactly as it sends them: progress, items, settings,
mails, activity state, and the account table, which holds the user id, the name, the login kind, the
account name of a platform sign-in and the device id.</li>
</ul>
<h2>What it does not keep</h2>
<p>Its log holds a line when it starts or stops, when a request is refused or fails (the method, the
path and the status) and when one of its files cannot be used. It never logs request bodies, tokens,
keys or device ids, and it keeps no network address, since it serves only this computer.</p>
<h2>Deletion</h2>
<p>"Delete account" in the game's settings erases the account, its tables and its tokens, and also
the guest account of the same device when the deleting account was a platform one. The next login
makes a new account with a new user id.</p>
</body></html>
)";
}

}  // namespace zindora::server
