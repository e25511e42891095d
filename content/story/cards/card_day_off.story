@Card 41021

- bg=kitchen music=CAPER: The Harbour Trust had written. Odile had accrued four hundred days of leave, and was ordered to take one. | 港务会来信了。奥黛尔已累积四百天假期，现责令她休掉一天。
odile angry: I have drawn up a programme. Nine o'clock, sitting. Ten o'clock, gazing. Eleven, a whim. | 我拟了一份日程。九点，闲坐。十点，远眺。十一点，心血来潮。
- fade bg=shore sound=Gull: We installed her on the sand in a deckchair and a sun hat. It was February. She sat as though for a passport. | 我们把她安置在沙滩的躺椅上，给她戴了顶遮阳帽。时值二月。她坐得像在拍证件照。
odile: I am now at leisure. How long has it been? | 我现在处于休闲状态。过了多久了？
me: Four minutes. | 四分钟。
- sound=Wave: A wave came in and laid a glimmering soup ladle at her feet. | 一道浪涌上来，把一只泛着微光的汤勺放在她脚边。
odile evade sweat: I do not see that. | 我没看见。
-: The next brought a trombone. The sea, I think, had never had her undivided attention, and was showing off. | 下一道浪送来一支长号。我想，大海从没得到过她的全副注意，正在卖弄。
odile pain: {0}, it is getting sand in the slide. If I am not numbering things, I do not know what I am for. | {0}，沙子要进拉管了。如果不给东西编号，我不知道自己还有什么用。
*: Tell me what you'd guess about it. | 不如猜猜它的来历？
  odile: Guess? Without evidence? Very well. A man was serenading someone from a rowing boat, and she said yes, and he needed both arms. | 猜？毫无根据地？好吧。有个人在小船上吹小夜曲，对方答应了，于是他需要腾出两只胳膊。
*: You don't have to be for anything. | 你不必非得有什么用。
  odile wry: That is what one says about ornaments. Still, I suppose that somebody was serenading, and needed both arms suddenly. | 那是形容摆设的话。不过我想，大概是有人在吹小夜曲，忽然需要腾出两只胳膊。
- music=HEARTH show=odile: She looked startled at herself. Then she looked at the ladle. | 她被自己吓了一跳。然后她看向那只汤勺。
odile smile: That was thrown. By a ship's cook, at an admiral. He had it coming. | 那是扔出来的。船上的厨子扔的，砸的是海军上将。他活该。
-: She did a birdcage, a wig and a set of false teeth. By the teeth she had her boots off and the hat over one eye. | 她又编了一只鸟笼、一顶假发和一副假牙。编到假牙时，她已经脱了靴子，帽子歪到一只眼睛上。
me: It's past eleven. You've missed your whim. | 过十一点了。你错过“心血来潮”了。
odile laugh: Then I shall have to take it tomorrow. I believe that I have three hundred and ninety-nine left. | 那只好明天补上了。我记得我还剩三百九十九天。
