@Memory_02 71 keeper=odile

- bg=shore_night music=UNDERTOW sound=Wave: We thought the earlies had stopped. Then one more came in, late, like a guest who had missed the boat. | 我们以为早到物已经停了。可又来了一件，姗姗来迟，像个误了船的客人。
-: It was an index card, soft as cloth, and it glimmered green. | 是一张索引卡，软得像布，泛着绿光。
odile surprise: That is my hand. But it shakes. | 是我的笔迹。可是在发抖。
- fade bg=stacks sound=Paper: We dried it under the lamp. It was not a card for a thing found. It was the other kind, the kind that owners fill in. | 我们在灯下把它烘干。这不是招领卡，而是另一种，由失主填写的那种。
odile: "Reported lost. Cataloguer, one. Last seen on the causeway, a day early." | “报失。编目员，一名。最后见于堤道，提前了一天。”
odile evade: "Distinguishing marks. A boot that squeaks. Poor sevens." | “特征：一只靴子会吱吱叫。‘7’写得不好。”
-: A report lapses after a year unless the owner initials it. The initials went down the card, over the edge and across the back. | 报失满一年就作废，除非失主签字续期。那些签字一路排到卡片底下，翻过边，又写满了背面。
me: How many? | 有多少个？
odile closed: Forty. She had no house, no shelves and no office. She must have kept it in her coat. | 四十个。她没有房子，没有架子，也没有职务。想必一直揣在大衣里。
odile angry: Foolish woman. She had only to write a letter. She would have known perfectly well where to find the address. | 蠢女人。她写封信就行了。地址上哪儿查，她再清楚不过。
*: Perhaps she didn't want to make me. | 也许她不想勉强我。
  odile sad: Rule three. Yes. I can see myself being very proud of that, and very cold. | 第三条规矩。是啊。我想象得出自己为此多么自豪，又多么冷。
*: I could have written, too. | 我本来也可以写信的。
  odile sad: Then there were two fools, at the price of one stamp. | 那就是两个蠢人，只差一张邮票。
- music=GLIMMER: She took out the violet ink, and the stamp that she uses least. | 她取出紫罗兰墨水，还有那枚最少用到的印章。
odile 2: A report cannot be closed unless the item is produced. Kindly walk to the door and back. | 不出示原物，报失就不能销案。请走到门口，再走回来。
- sound=Creak: I walked to the door. I walked back. My boot squeaked all the way. | 我走到门口。我走了回来。靴子一路吱吱叫。
odile smile: That is the one. | 就是这一件。
- sound=Chime: The stamp came down. RETURNED. The green went out of the card like a held breath. | 印章落下：已归还。卡片上的绿光散去了，像一口憋了很久的气。
odile reward=9110: I hope that she felt that. Now go and practise your sevens. | 但愿她感觉到了。好了，去练你的“7”。
