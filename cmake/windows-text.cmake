# Copies a text file with Windows line ends (CRLF): cmake -DIN=FILE -DOUT=FILE -P windows-text.cmake
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
