@Ending 37 keeper=teo affection=150

- bg=lamp_room music=CAPER: Teo had built the Mark Fifteen Remote Claiming Apparatus. It was a glove on a very long stick. | 泰奥造出了第十五型远程认领装置。就是一根很长的杆子，顶着一只手套。
me: It has to be a bare hand. That's the whole point. | 必须得是光着的手。关键就在这儿。
teo sad gloom: I know. I realised about a yard in. I just thought that I'd finish the stick. | 我知道，做到一米长的时候就想到了。我只是想把杆子做完。
teo evade: You asked me something once. Why it came here, if I threw it away. It's been going round and round in me like a wasp. | 你问过我一个问题：既然是我扔的，它怎么会来这儿。这句话一直像只马蜂似的在我脑子里转。
- irondoor bg=undercroft music=GLIMMER show=teo sad: It was smaller than he had made it sound. One wing was a clock hand. | 它比他讲的要小。一边翅膀是用钟表指针做的。
teo sad: Will you look? While I do it? You needn't say anything. | 你能看着我吗？就在我拿的时候。不用说话。
*: I'm looking. | 我看着呢。
  teo closed: Yes. You always are. It's like having a stove in the room. | 嗯。你总是在看的。就像屋里生着炉子。
*: Say nothing, and look. | 一言不发，看着他。
  -: He checked twice. Then he stopped checking. | 他回头确认了两次。然后就不再确认了。
- memory sound=Chime: He cupped it in both hands. | 他用双手把它捧了起来。
teo sad memory: There's the shop. There's the back of his head. "Very good." There's the quay, splash. Yes, thank you, I've seen it. | 铺子。他的后脑勺。“很好。”码头，扑通。行了，谢谢，我都看过了。
teo surprise memory: Hang on, it's still going. It's night. Why am I so tall? Why are my knees so cold? | 等等，还没完。是夜里。我怎么这么高？膝盖怎么这么冷？
teo surprise memory: It's not mine. It's [i]his[/i]. He's in the harbour, in his waistcoat, with a candle. He's feeling about with his feet. | 这不是我的记忆。是[i]他的[/i]。他站在港湾里，穿着马甲，举着蜡烛，用脚在水底摸。
teo pain memory: He saw it in the clock. The glass on the clock. He watched the whole flight, and he couldn't turn round, because he was crying. | 他是从钟上看见的，钟面的玻璃。他从头看到了尾。他不敢回头，因为他在哭。
teo sad: He stayed in until it got light. That's what the cold was. | 他在水里一直找到天亮。那场感冒是这么来的。
teo pain: I only threw it, {0}. He's the one who lost it. | 我只是把它扔了，{0}。弄丢它的人是他。
-: No joke came. He waited for one, out of habit, and then put his forehead on my shoulder instead. | 没有笑话跟上来。他习惯性地等了一下，然后把额头抵在了我的肩上。
- fade bg=shore music=UNDERTOW show=teo: That afternoon he threw forty things into the sea, and made notes. | 那天下午，他往海里扔了四十样东西，边扔边记。
teo 2: Spanner I don't like: sank. Mark Six: sank, and good riddance. Nothing's come back. Not so much as a twinkle. | 不喜欢的扳手：沉了。第六型：沉了，活该。一样都没回来，连个亮儿都没有。
teo: It isn't dropping a thing that does it. It's the missing. That's the fuel. The more it hurts, the farther it goes. | 起作用的不是“掉下去”，是“舍不得”。那才是燃料。越疼，走得越远。
me: How much would it take, to go back forty years? | 要往回走四十年，得多少？
teo closed: I did the sum. I didn't do it in a funny voice. | 我算过了。这回没用滑稽的腔调念。
teo sad zoom: It would have to be all that you had. [F2B84B]The sea only carries what's loved.[-] A kettle, {0}. A lump of glass. | 得是你仅有的一切。[F2B84B]大海只载得动被爱着的东西。[-]一把水壶啊，{0}。一块玻璃。
teo sad: Somebody loved us so much that it broke the calendar. | 有人爱我们，爱到把日历都撑破了。
- fade bg=gallery music=GLIMMER sound=Wind: He spent a week on the spring. On market day, with the wind behind us, we carried it out on the gallery. | 他花了一个星期修发条。赶集那天正好顺风，我们把它捧上了灯廊。
teo evade sweat: It's a mile to the shop. Its record is eleven yards. I've put a note in its beak. It only says "Dad, look." | 到铺子有一里地，它的最好成绩是十米。我在它嘴里塞了张条，只写了“爸，你看”。
- pic=cha_4_Ending sound=Gull: It dropped like a spoon. Then the Commissioner slid underneath it, to see what it was, and it caught his draught and rose. | 它像把勺子一样直往下掉。这时专员滑到它底下想看个究竟，它借着那股气流，升了起来。
-: It went flashing away over the sands. Far off, in a doorway, a very small man had put both arms in the air. | 它一闪一闪地飞过沙滩。远处一个门口，有个小小的人影把两只胳膊都举了起来。
me: He's looking. Teo, he's looking! You're missing it! | 他在看。泰奥，他在看！你要错过了！
teo: I know. I can see it in your eyes, there's a tiny reflection. It runs in the family. | 我知道。我从你眼睛里看得见，有个小小的倒影。这是家传的。
teo reward=9110: Stay, will you? I've got about nine hundred more Marks in me, and I'd like you to see them go wrong. | 留下来好吗？我肚子里还有大约九百个型号，我想让你亲眼看着它们一个个出岔子。
