#pragma once
// common/link: the wire format the three programs share on their one serial
// line, kept once for all of them. Ostrel writes the observer's data frame
// every fifteen seconds and reads the forecaster's reply; Kestan and Prenta
// read the frame, and Prenta writes the reply. Here go the frame and reply
// writers and readers, their checksums and fill bytes, and the receiver's
// buffer: plain functions of bytes and records, with no widgets and no
// program's state (library common_link, linked by the model folders of the
// three programs). This header only describes the folder; it goes once the
// frame code lands beside it.
